/*
 * Shows the current chest's contents, closes itself after five seconds and then sets the chest bar
 * sliding.
 */
#include "home/campaign/popup_reward.h"

#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "home/campaign/campaign_page.h"
#include "home/campaign/chest_contents.h"
#include "home/campaign/wave_reward_progress.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kShownSeconds = 5;

}  // namespace

void PopupReward::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupReward>(hub, "PopupReward", {.title = "REWARDS", .size{900, 440}});
  ui.screen.lines = ChestLines::Build(kit::Row(ui.body, kit::Fill(30, 110, 30, 30)), 180);
  hub.popupReward = ui.screen;
}

void PopupReward::Refresh() {
  lines->Show(DataDynamic::WaveReward().CurrentReward, "x");
  autoClose = After(kShownSeconds, [this] {
    // When another view is in front as the time runs out, nothing is popped.
    if (Ui().CurrentUiIs() == this) Ui().Pop();
  });
}

void PopupReward::Pop() {
  // The timer goes first, so that it cannot fire after a close by hand. The chest is counted
  // before the bar is told, because the slide reads the new current chest.
  autoClose.Kill();
  UiPopup::Pop();
  DataDynamic::WaveReward().NextReward();
  Screens().uiHome->Campaign().Chests().ShowClaimReward();
}

}  // namespace vantor
