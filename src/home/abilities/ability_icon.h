#pragma once

#include "engine/scene/component.h"
#include "foundations/kit/place.h"

namespace vantor {

struct AbilityItem;
class Image;

namespace kit {
class RewardCell;
}

/// The tutorial in which the first node is bought.
inline constexpr int kAbilityTutorial = 3;

/// How a node of the ability tree looks: in colour once it is bought, and glowing while it can be.
class AbilityIcon final : public Component {
 public:
  static constexpr float kSideUnits = 170;

  /// Its centre is given from the middle of the parent's lower edge.
  static AbilityIcon& Build(kit::Parent parent, Vec2 centre);

  /// Whether the node counts as bought, which it does not above the account's level.
  static bool IsLit(const AbilityItem& node);

  kit::RewardCell& Tile() const { return *tile; }
  void UpdateUI(const AbilityItem& node);

 private:
  Ref<Image> vfxBling;
  Ref<kit::RewardCell> tile;
};

}  // namespace vantor
