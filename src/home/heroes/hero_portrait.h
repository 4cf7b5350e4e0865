#pragma once

#include "data/kinds/hero_type.h"
#include "engine/scene/component.h"

namespace vantor {

class Label;
class Rig;

/// A hero idling in a pool of light, with the name, rarity, level and stats beside the figure.
class HeroPortrait final : public Component {
 public:
  /// Needs about 900 x 500.
  static HeroPortrait& Build(Node& area);

  /// What goes before the level, and whether each stat shows its gain per level.
  struct Wording {
    const char* level;
    bool gains;
  };

  /// A locked hero is a shadow behind a padlock, with no stats.
  void Show(HeroType type, Wording wording);
  void Cheer();

 private:
  Ref<Rig> figure;
  Ref<Node> lock;
  Ref<Node> stats;
  Ref<Label> txtName;
  Ref<Label> txtRarity;
  Ref<Label> txtLevel;
  Ref<Label> txtDamage;
  Ref<Label> txtHp;
};

}  // namespace vantor
