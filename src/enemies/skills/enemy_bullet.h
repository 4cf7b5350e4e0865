#pragma once

#include <functional>

#include "board/idestroy.h"
#include "foundations/pools/pooled_object.h"

namespace vantor {

class Enemy;

/// A shot on its way to the hero. It lands even if its shooter has died meanwhile.
class EnemyBullet final : public PooledObject, public IDestroy {
 public:
  /// Fires the bullet of that enemy's kind, and calls back when it lands.
  static void Shoot(Enemy& shooter, std::function<void()> landed);

  void SetPoolObject() override { ReturnToPool(); }

 private:
  void Fly(int damage, Ref<Enemy> shooter, std::function<void()> landed);
};

}  // namespace vantor
