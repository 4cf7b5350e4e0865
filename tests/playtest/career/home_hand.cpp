#include "playtest/career/home_hand.h"

#include "battle/game_manager.h"
#include "engine/render/screen.h"
#include "foundations/screens/ui_hub.h"
#include "playtest/autoplay.h"
#include "playtest/driver.h"
#include "playtest/pupil.h"
#include "playtest/sight.h"

namespace vantor {
namespace {

constexpr float kSettleSeconds = 0.6f;
/// Longer than the pause between two start-up popups.
constexpr int kRestGlances = 3;
constexpr int kMostGlances = 300;

constexpr std::string_view kWaysOut[] = {"CloseReward", "CloseBox", "Continue",
                                         "Later",       "Close",    "TabBattle"};

bool IsShowingReward() {
  const UiBaseView* top = Ui().CurrentUiIs();
  return top == Screens().uiReward.View().Get() || top == Screens().uiShopReward.View().Get();
}

}  // namespace

void HomeHand::Use(std::string_view widget) {
  driver.Tap(widget);
  driver.Wait(kSettleSeconds);
  CollectRewards();
}

bool HomeHand::TryUse(std::string_view widget) {
  if (!driver.CanTap(widget)) return false;
  Use(widget);
  return true;
}

void HomeHand::UseWhile(const std::function<bool()>& due, std::string_view widget) {
  for (int taps = 0; due(); ++taps) {
    if (taps == kMostGlances) driver.Fail(fmt::format("\"{}\" does nothing", widget));
    Use(widget);
  }
}

void HomeHand::Seek(std::string_view widget) {
  if (!driver.CanTap(widget)) driver.Scroll(widget);
  Use(widget);
}

void HomeHand::CollectRewards() {
  for (int glance = 0; IsShowingReward(); ++glance) {
    if (glance == kMostGlances) driver.Fail("the reward does not close");
    Dismiss();
    driver.Wait(kSettleSeconds);
  }
}

void HomeHand::Dismiss() {
  const std::vector<Reach> widgets = ReachableWidgets();
  for (const std::string_view name : kWaysOut) {
    for (const Reach& reach : widgets) {
      if (reach.widget->Name() == name) return driver.Tap(WorldToScreen(reach.point));
    }
  }
  if (!widgets.empty()) driver.Back();
}

void HomeHand::ClearScreen() {
  int atRest = 0;
  for (int glance = 0; atRest < kRestGlances && IsBattleOver(); ++glance) {
    if (glance == kMostGlances) driver.Fail("the home does not come to rest");
    if (FollowTutorialStep(driver)) continue;
    atRest = driver.CanTap("ZoneCard") && driver.CanTap("TabBattle") ? atRest + 1 : 0;
    if (atRest == 0) Dismiss();
    driver.Wait(kSettleSeconds);
  }
}

}  // namespace vantor
