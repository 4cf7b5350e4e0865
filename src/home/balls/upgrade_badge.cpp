/*
 * Places the upgrade arrow and bobs it 5 units up and back around the position it was built at.
 */
#include "home/balls/upgrade_badge.h"

#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kBobUnits = 5;
constexpr float kBobSeconds = 0.25f;

}  // namespace

UpgradeBadge& UpgradeBadge::Build(kit::Parent parent, kit::Place place) {
  Node& node = kit::Icon(parent, "ui/icons/arrow_upgrade", place).GetNode();
  node.SetName("UpgradeBadge");
  auto& badge = node.Add<UpgradeBadge>();
  badge.rest = node.AnchoredPosition();
  return badge;
}

void UpgradeBadge::Show(bool shown, bool bobbing) {
  // A killed bob leaves the arrow partway up, so it returns to rest before the next one starts.
  // Otherwise the arrow would begin off its place.
  bob.Kill();
  GetNode().SetAnchoredPosition(rest);
  GetNode().SetActive(shown);
  if (!shown || !bobbing) return;
  bob = Tween::AnchoredMoveY(GetNode(), rest.y + kBobUnits, kBobSeconds)
            .Loops(Tween::kForever, Loop::BackAndForth);
}

}  // namespace vantor
