/*
 * Builds the daily packs popup and keeps it current while it is open. Push starts a beat that
 * looks for a new day and then redraws, and Pop ends it. Refresh also sets IsOpened, the flag that
 * the condition given to the hub tests.
 */
#include "shop/time_packs/ui_time_pack.h"

#include "battle/game_manager.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "shop/time/time_hub.h"
#include "shop/time_packs/daily_pack_item.h"

namespace vantor {

void UITimePack::Build(UiHub& hub) {
  using namespace kit;
  constexpr float kHeadUnits = 200;
  constexpr float kGapUnits = 12;
  const std::size_t packs = DataConstants::IapData().DailyPacksIAP.size();
  // Grows with the table: three packs make 200 + 3 * (216 + 12) + 32 = 916 units.
  const float height =
      kHeadUnits + static_cast<float>(packs) * (DailyPackItem::kHeight + kGapUnits) + 32;

  auto ui = Popup<UITimePack>(hub, "UITimePack",
                              {.title = "Daily Packs", .size{1000, height}, .ribbon = Hue::Purple});
  ui.screen.timeLeft = Pill(ui.body, "ui/icons/clock", Top(0, -136, 480, 68));
  Node& rows = Column(ui.body, Fill(30, kHeadUnits, 30, 30), kGapUnits);
  for (std::size_t index = 0; index < packs; ++index) {
    ui.screen.packItems.emplace_back(DailyPackItem::Build(rows, index));
  }
  hub.uiTimePack = ui.screen;
  hub.AddUiStart(UiStart::TimePack, ui.screen,
                 [] { return !DataDynamic::PacksData().TimePacksData.IsOpened; });
}

void UITimePack::Active() {
  if (!Manager().IsPlaying()) UiPopup::Active();
}

void UITimePack::Push() {
  UiPopup::Push();
  // The first call comes at once, so the rows and the clock are filled on opening and not a second
  // later.
  countdown.Start(*this, [this] {
    // Comes before the redraw, so that the beat that crosses midnight draws what the reset has
    // left.
    TimeHub::WatchMidnight();
    Refresh();
  });
}

void UITimePack::Pop() {
  // Stopped first, so that no beat redraws a popup that has left the stack.
  countdown.Stop();
  UiPopup::Pop();
}

void UITimePack::Refresh() {
  DataDynamic::PacksData().TimePacksData.IsOpened = true;
  timeLeft->SetText("Refresh: " + FormatTimeShop(DataDynamic::NewDay().GetCurrentTime()));
  for (const Ref<DailyPackItem>& pack : packItems) pack->Refresh();
}

}  // namespace vantor
