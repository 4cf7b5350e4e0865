/*
 * Draws one node of the ability tree as a reward tile with a glow. Both follow from `ObstacleTo`:
 * an owned node is in colour, one without an obstacle is grey but may glow, and any other is grey
 * without a glow.
 */
#include "home/abilities/ability_icon.h"

#include "data/data_dynamic.h"
#include "data/tables/ability_default.h"
#include "foundations/kit/kit.h"
#include "home/upgrades.h"

namespace vantor {

AbilityIcon& AbilityIcon::Build(kit::Parent parent, Vec2 centre) {
  auto& icon = kit::Group(parent, "AbilityIcon", kit::Bottom(centre.x, centre.y, kSideUnits))
                   .Add<AbilityIcon>();
  icon.vfxBling = kit::Glow(icon, kit::Sized(420), kit::kGold);
  icon.tile = kit::Reward(icon, kit::Fill());
  return icon;
}

bool AbilityIcon::IsLit(const AbilityItem& node) {
  return ObstacleTo(node) == AbilityObstacle::Owned;
}

void AbilityIcon::UpdateUI(const AbilityItem& node) {
  // A special node gets an Epic tile with no text, a normal one a Rare tile with its description.
  tile->Show(node.Icon, node.IsSpecial ? "" : node.GetDescription(),
             node.IsSpecial ? Rarity::Epic : Rarity::Rare);
  tile->Frame().SetGrey(!IsLit(node));
  tile->Icon().SetGrey(!IsLit(node));
  // During the tutorial, its hand does the pointing.
  vfxBling->SetEnabled(ObstacleTo(node) == AbilityObstacle::None &&
                       DataDynamic::TutorialData().CheckTusCompleted(kAbilityTutorial));
}

}  // namespace vantor
