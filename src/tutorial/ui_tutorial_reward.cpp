/*
 * Builds a gift popup and pays its coins and gems as it opens, so the Claim button has only to
 * close it. Closing ends the title's pulse and brings up the result screen.
 */
#include "tutorial/ui_tutorial_reward.h"

#include "battle/screens/result/ui_result.h"
#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr int kCoins = 2000;
constexpr int kGems = 2500;
constexpr float kTitleFaintAlpha = 0.5f;
constexpr float kTitlePulseSeconds = 1;

}  // namespace

void UiTutorialReward::Build(UiHub& hub) {
  using namespace kit;
  auto ui = Popup<UiTutorialReward>(
      hub, "UiTutorialReward",
      {.title = "WELL DONE!", .size{860, 720}, .order = 5, .ribbon = Hue::Gold, .close = false});
  // Push() fades this label, so it must be set before the popup first opens.
  ui.screen.title = ui.title;
  Text(ui.body, "A gift for your journey", Top(0, -160, 740, 70));
  Reward(ui.body, Centre(-130, 20, 210)).Show(ResourcesType::Coin, kCoins);
  Reward(ui.body, Centre(130, 20, 210)).Show(ResourcesType::Gem, kGems);
  Slab(ui.body, "Close", "Claim", Bottom(0, 130, 380, 130), Hue::Green).SetUpEvent(ui.screen, [] {
    Ui().Pop();
  });
  hub.uiTutorialReward = ui.screen;
}

void UiTutorialReward::Push() {
  UiPopup::Push();
  DataDynamic::StoreData().AddCoins(kCoins);
  DataDynamic::StoreData().AddGems(kGems);
  title->SetAlpha(kTitleFaintAlpha);
  // The pulse has no end of its own, so its handle is kept for OutEnd() to kill.
  sTitle = Tween::Fade(*title, 1, kTitlePulseSeconds).Loops(Tween::kForever, Loop::BackAndForth);
}

void UiTutorialReward::OutEnd() {
  UiPopup::OutEnd();
  sTitle.Kill();
  Screens().uiResult->Active(0);
}

}  // namespace vantor
