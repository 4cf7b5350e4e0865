/*
 * Runs the shop page while it is on show. OnChanger restocks, starts the countdown and picks a
 * scroll position; each Tick then redraws the live cells, and Disable stops it all. Preview does
 * the same restocking with a single tick and no countdown.
 */
#include "shop/page/ui_shop.h"

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/formatting.h"
#include "shop/boxes/mono_box_content.h"
#include "shop/offers/limited_pack_hub.h"
#include "shop/time/time_hub.h"

namespace vantor {
namespace {

constexpr int kShopTutorial = 2;
constexpr float kScrollSeconds = 0.5f;
constexpr float kCountdownFadeSeconds = 0.25f;
/// A page that is this close to the packs is left where the player has it.
constexpr float kNearPacksUnits = 200;

/// Stocks a store that no daily reset has rolled yet, as on a first day, or that a save left empty.
void StockDailyStore() {
  StoreData& store = DataDynamic::StoreData();
  const auto isGoods = [](DailyStoreType type) { return type < DailyStoreType::NumberOfTypes; };
  // Two equal types also mean a new roll, as both slots would sell the same goods.
  if (store.type1 == store.type2 || !isGoods(store.type1) || !isGoods(store.type2))
    store.RollDailyStore();
  // Zone 0 stands for not set. The zone is fixed here because coin prices are worked out from it.
  if (store.ZoneDailyStore == 0) store.ZoneDailyStore = DataDynamic::ZoneData().ZoneUnlocked;
}

}  // namespace

void UiShop::OnCreate() {
  Bus().AddListener<EventStateChanged>(*this, [this](const EventStateChanged& event) {
    // Other changes are left to the countdown, which redraws the boxes along with the other live
    // cells.
    if (event.What != StateChange::Keys && event.What != StateChange::GemsAtHome) return;
    for (const Ref<MonoBoxContent>& box : boxes) box->Refresh();
  });
}

void UiShop::Restock() {
  StockDailyStore();
  Bus().Dispatch(EventKey::EventIap);
  limitedPackHub->Rewind();
  // A scroll to the packs may still be running from the last showing and would go on moving the
  // list.
  Tween::KillOf(scroller->Content());
  Layout::Refresh(scroller->Content());
}

void UiShop::Preview() {
  Restock();
  Tick();
  scroller->ScrollToTop();
}

void UiShop::OnChanger() {
  Restock();
  SetAnimated(true);
  // The countdowns fade in with every showing; the first tick fades in those of the cells.
  for (const Ref<OfferCell>& cell : liveCells) cell->HideCountdown();
  Tween::KillOf(*dailyCountdown);
  dailyCountdown->SetAlpha(0);
  Tween::Fade(*dailyCountdown, 1, kCountdownFadeSeconds);
  countdown.Start(*this, [this] { Tick(); });
  // Reading the request also clears it, so the showing after this one starts at the top again.
  std::exchange(isTargetPacks, false) ? ScrollToPacks() : scroller->ScrollToTop();
}

void UiShop::Disable() {
  countdown.Stop();
  SetAnimated(false);
  scroller->StopMovement();
}

float UiShop::DepthOf(Vec2 world) const {
  const Node& content = scroller->Content();
  // Y grows upwards: with the top edge at 0, a point at -500 lies 500 deep.
  return content.LocalRect().max.y - content.ToWorld().Inverse().Point(world).y;
}

void UiShop::ScrollToPacks() {
  const float target = DepthOf(gemSection->WorldRect().max);
  // For packs at 3000, any offset from 2800 on counts as near, even one far below them.
  const bool isNear = scroller->Offset() >= target - kNearPacksUnits;
  // Until that tutorial is done the page scrolls in any case.
  if (isNear && DataDynamic::TutorialData().CheckTusCompleted(kShopTutorial)) return;
  scroller->StopMovement();
  Tween::AnchoredMoveY(scroller->Content(), target, kScrollSeconds).Ease(Ease::Linear);
}

MonoBoxContent& UiShop::RevealTutorialBox() {
  // Indexed by the value of MonType, so BuildBoxes has to add the boxes in the order of that enum.
  MonoBoxContent& box = *boxes.at(static_cast<std::size_t>(MonType::RareBallBox));
  Layout::Refresh(scroller->Content());
  // Half the view is taken off to centre the box: a depth of 2000 in a view of 1400 gives offset
  // 1300.
  scroller->SetOffset(DepthOf(box.GetNode().Position()) - scroller->GetNode().Size().y / 2);
  return box;
}

void UiShop::Tick() {
  // Comes first, so that a change of day shows in the texts and cells of this same tick.
  TimeHub::WatchMidnight();
  dailyCountdown->SetText("Refresh in: " +
                          FormatTimeShop(DataDynamic::StoreData().EndOfDayTimes()));
  RefreshCells();
}

void UiShop::RefreshCells() {
  for (const Ref<OfferCell>& cell : liveCells) cell->Refresh();
}

void UiShop::SetAnimated(bool on) {
  limitedPackHub->SetAnimated(on);
  for (const Ref<MonoBoxContent>& box : boxes) box->SetAnimated(on);
}

}  // namespace vantor
