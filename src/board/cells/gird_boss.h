#pragma once

#include <array>
#include <vector>

#include "board/cells/gird_note.h"

namespace vantor {

/// A block of two by two cells, which is where a boss stands.
class GirdBoss final : public Component {
 public:
  /// The block's place in the board's list; snapshots store it.
  int Id = 0;
  /// Top left, top right, bottom left, bottom right.
  Ref<GirdNote> n1, n2, n3, n4;
  /// The blocks one cell away; none at the board's edge.
  Ref<GirdBoss> frontGird, BackGird, girdleft, girdRight;
  /// The boss that took the block last.
  Ref<Enemy> e;
  /// Those who stood on the cells when it did.
  std::vector<Ref<Enemy>> listEnemy;

  std::array<GirdNote*, 4> Cells() const { return {n1.Get(), n2.Get(), n3.Get(), n4.Get()}; }
  /// The point where its four cells meet.
  Vec2 Postion() const { return (n1->Position() + n4->Position()) / 2.f; }
  /// Its lower row is the hero's.
  bool Out() const { return !frontGird; }
  GirdBoss* GetNote() { return this; }
  GirdBoss* GetBackNote() const { return BackGird.Get(); }

  bool CanSpawnItem() const { return CanMoveLeft() && CanMoveRight(); }
  /// Whether the cells that a boss would newly cover by stepping onto this block are free.
  bool CanMoveNext() const { return n3->CanSpawnItem() && n4->CanSpawnItem(); }
  bool CanMoveRight() const { return n2->CanSpawnItem() && n4->CanSpawnItem(); }
  bool CanMoveLeft() const { return n1->CanSpawnItem() && n3->CanSpawnItem(); }
  bool HasStone() const { return n1->hasStone || n2->hasStone || n3->hasStone || n4->hasStone; }
  bool FrontHasStone() const { return n3->hasStone && n4->hasStone; }

  /// The boss claims the block; `runRandom` shows it teleporting.
  void SetGirdNote(bool runRandom, Enemy& boss);
  /// The boss leaves it.
  void ResetNote(bool runRandom);
  void UpdateEnemy();
  /// The boss lands: items are lost, hazards strike, and whoever stood here jumps away.
  void OnSelected();
  /// The hazards of all four cells strike the enemy.
  void EnemySelected(Enemy* enemy);
};

}  // namespace vantor
