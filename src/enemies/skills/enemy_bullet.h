#pragma once

#include "board/idestroy.h"
#include "foundations/pools/pooled_object.h"

namespace vantor {

class Enemy;

/// A shot on its way to the hero. It lands even if its shooter has died meanwhile.
class EnemyBullet final : public PooledObject, public IDestroy {
 public:
  /// Fires the bullet of that enemy's kind; its landing completes the enemy's attack.
  static void Shoot(Enemy& shooter);

  void SetPoolObject() override { ReturnToPool(); }

 private:
  void Fly(int damage, Ref<Enemy> shooter);
};

}  // namespace vantor
