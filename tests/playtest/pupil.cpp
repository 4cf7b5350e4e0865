/*
 * Gets through tutorials by tapping whatever widget is on top, with no knowledge of their steps.
 * `IsBeingLed` says whether more is to come and `Prompt` where to tap; a step waits on both, and
 * `FollowTutorials` repeats steps until one returns false.
 */
#include "playtest/pupil.h"

#include "battle/game_manager.h"
#include "engine/render/screen.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/ui_button.h"
#include "home/shell/ui_unlock_content.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "tutorial/tutorials.h"

namespace vantor {
namespace {

/// Far more than all of them take, counting taps that come too early.
constexpr int kMostTaps = 300;
constexpr float kReactionSeconds = 0.75f;

bool IsBeingLed() {
  return Manager().State() == GameState::ReturnHome || IsHomeTutorialRunning() ||
         Screens().uiUnlockContent->IsOpening();
}

/// Where the topmost widget is, if it would answer a tap.
std::optional<Vec2> Prompt() {
  // Only the front widget counts. If its button is locked there is no prompt, even when others
  // behind it could be tapped.
  const std::vector<Reach> widgets = ReachableWidgets();
  if (widgets.empty()) return std::nullopt;
  const auto* button = widgets.front().widget->Get<UIButton>();
  if (button && button->IsLocked()) return std::nullopt;
  return WorldToScreen(widgets.front().point);
}

}  // namespace

bool FollowTutorialStep(Driver& driver) {
  if (!driver.WaitFor([] { return !IsBeingLed() || Prompt(); })) {
    driver.Fail("the tutorial leaves nothing to tap");
  }
  if (!IsBeingLed()) return false;
  // On the way home the step taps nothing and only lets time pass, but it still returns true, so
  // the caller comes back for the next one.
  if (Manager().State() != GameState::ReturnHome) driver.Tap(*Prompt());
  driver.Wait(kReactionSeconds);
  return true;
}

void FollowTutorials(Driver& driver) {
  for (int taps = 0; FollowTutorialStep(driver); ++taps) {
    // Counts steps, including those without a tap, and gives up on the 301st.
    if (taps == kMostTaps) driver.Fail("the tutorial does not end");
  }
}

}  // namespace vantor
