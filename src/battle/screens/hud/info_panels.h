#pragma once

#include <vector>
#include "data/kinds/enemy_define.h"
#include "engine/scene/behaviour.h"
#include "foundations/events/event_key.h"

namespace vantor {

class FadeGroup;
class Image;
class Label;
class Rig;

/// What the cards that introduce a unit and a boss share: a living portrait, a name and a text.
class EnemyCard : public Behaviour {
 protected:
  /// False, and nothing changes, for a kind that has no entry.
  bool Describe(EnemyDefine kind);
  void Hide();

  Ref<FadeGroup> cg;
  Ref<Rig> portrait;
  Ref<Label> txtName;
  Ref<Label> txtDescription;
};

/// Slides in from the left when a kind of unit first enters a battle.
class InfoEnemy final : public EnemyCard {
 public:
  static InfoEnemy& Build(Node& parent);

  void ResetInfo() { Hide(); }
  void GetInfo(EnemyDefine kind);
};

/// Dims the battle to present a boss, and holds the player's aim meanwhile.
class InfoBoss final : public EnemyCard {
 public:
  static InfoBoss& Build(Node& parent);

  void ResetState();
  void GetInfo(EnemyDefine kind);

 private:
  Ref<Image> mask;
};

/// Blinks on the wave before a boss, and holds the player's aim meanwhile.
class BossWarring final : public Behaviour {
 public:
  static BossWarring& Build(Node& parent);

  void ResetState();
  void ShowWarring();

 private:
  Ref<FadeGroup> cgMain;
};

/// A banner that drops from the top edge for each of a list of picks, the last first.
class InfoPowerupInGame final : public Behaviour {
 public:
  static InfoPowerupInGame& Build(Node& parent);

  void SetData(std::vector<InfoEventSelectItem> list);

 private:
  void ShowNext();

  std::vector<InfoEventSelectItem> infos;
  Ref<FadeGroup> cg;
  Ref<Label> txtTitle;
  Ref<Label> txtDes;
};

}  // namespace vantor
