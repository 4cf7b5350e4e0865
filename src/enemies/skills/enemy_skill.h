#pragma once

#include <vector>

#include "data/kinds/enemy_define.h"
#include "engine/scene/component.h"

namespace vantor {

class Enemy;
class GirdNote;
class NoteVFX;

/// Everything that an enemy can do to the board besides moving and striking. Its template says
/// which of these it casts, and which its death sets off.
class EnemySkill final : public Component {
 public:
  using Operation = void (EnemySkill::*)();

  /// `onDeath` may be null.
  EnemySkill(Enemy& enemy, Operation onDeath);

  /// Fires its bullet, whose landing completes its attack.
  void ShootAttack();
  /// Raises a skeleton with a quarter of its own maximum HP.
  void CloneSkeleton();
  /// Gives half its own HP to the worst hurt of the frailest kind on the board.
  void HealFrailest();
  /// Gives a tenth of its own HP to the enemy with the least, and to all around that one.
  void HealAroundWeakest();
  /// Covers its own cells and those around them.
  void EventSmoke();

  /// Lobs a tiny slime as tough as itself.
  void CloneTiny();
  /// Lobs two tiny zombies, each half as tough.
  void CloneTinyZombie();
  /// A boss's brood of two.
  void CloneBat() { LeaveBrood(EnemyDefine::U_3); }
  void CloneSlim() { LeaveBrood(EnemyDefine::U_4_1); }
  void CloneZombie() { LeaveBrood(EnemyDefine::U_5_1); }
  /// Kills the units around it; a unit's blast in the last row hurts the hero too.
  void Explode();
  void DropHeart();
  void DropTutorialChest();

  /// Clears its smoke, and sets off whatever its death does.
  void EventDeath();

  void OnEnable() override { smokeObjects.clear(); }

 private:
  static void LeaveBrood(EnemyDefine kind);
  std::vector<GirdNote*> Surroundings() const;

  Ref<Enemy> enemy;
  Operation onDeath;
  std::vector<Ref<NoteVFX>> smokeObjects;
};

}  // namespace vantor
