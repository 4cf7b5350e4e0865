/*
 * Draws one chest of the milestone bar and passes on its taps and holds. It knows neither its slot
 * nor whether it may be claimed: the bar tells it what to show with `Show` and where to stand with
 * `Place` or `Slide`. The figure shrinks and the label fades separately, so the item's own node
 * only ever moves sideways.
 */
#include "home/campaign/wave_reward_item.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/wave_reward_default.h"
#include "engine/rig/rig.h"
#include "foundations/kit/kit.h"
#include "home/frames/hold_for_info.h"

namespace vantor {
namespace {

constexpr float kChestScale = 0.5f;

}  // namespace

WaveRewardItem& WaveRewardItem::Build(Node& bar) {
  using namespace kit;
  auto& item = Group(bar, "Slot", Centre(0, 0, 130)).Add<WaveRewardItem>();
  item.figure = Group(item, "Figure", Centre(0, 22, 130));

  Node& chest = Group(item.figure, "Chest");
  Tappable(chest, "Chest").SetUpEvent(item, [&item] { item.tapped.Emit(); });
  HoldForInfo(chest, "Chest", [&item](Vec2) { item.held.Emit(); });

  Node& art = Group(chest, "Art", Sized(256));
  // The art is 256 square, so half scale makes it 128, about the size of its 130 slot.
  art.SetScale(kChestScale);
  item.closedChest = art.Add<Rig>("chests/milestone-chest");
  item.openChest = Icon(art, "chests/milestone-chest-open", Fill());
  item.badge = RedDot(chest);
  item.txtInfo = Text(item, "", Centre(0, -62, 200, 44), kButton.Sized(36));
  return item;
}

void WaveRewardItem::Show(int chest, Look look) {
  const WaveRewardDefault& table = DataConstants::WaveRewardData();
  // The bar asks for neighbours of the current chest without checking them, so -1 before the first
  // chest and rows past the last arrive here and hide the item.
  const bool exists = chest >= 0 && chest < table.Count();
  GetNode().SetActive(exists);
  if (!exists) return;

  const WaveRewardInfo& row = table.ListWaveRewards[chest];
  txtInfo->SetText(fmt::format("{}-{}", row.TargetZone, row.TargetWave));
  closedChest->SetEnabled(look != Look::Open);
  openChest->SetEnabled(look == Look::Open);
  badge->SetActive(look == Look::Claimable);
  const std::string_view clip = look == Look::Claimable ? "Claimable" : "Idle";
  // A clip that is already playing is left to run, or each redraw would throw it back to its
  // start.
  if (look != Look::Open && closedChest->Clip() != clip) closedChest->Play(clip, true);
}

void WaveRewardItem::Place(float x, bool seen) {
  GetNode().SetAnchoredPosition({x, 0});
  figure->SetScale(seen ? 1.f : 0.f);
  txtInfo->SetAlpha(seen ? 1 : 0);
}

void WaveRewardItem::Slide(float distance, bool seen, float seconds) {
  // The distance is added to where the item stands: from 245, a distance of -245 ends at 0. The
  // scale and the alpha are targets instead.
  Tween::AnchoredMoveX(GetNode(), distance, seconds).Relative().Ease(Ease::Linear);
  Tween::Scale(*figure, seen ? 1.f : 0.f, seconds);
  Tween::Fade(*txtInfo, seen ? 1 : 0, seconds);
}

}  // namespace vantor
