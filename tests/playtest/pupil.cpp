#include "playtest/pupil.h"

#include "battle/game_manager.h"
#include "engine/render/screen.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_unlock_content.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "tutorial/tutorials.h"

namespace vantor {
namespace {

/// Far more than all of them take, counting taps that come too early.
constexpr int kMostTaps = 300;
constexpr float kReactionSeconds = 0.25f;

bool IsBeingLed() {
  return Manager().State() == GameState::ReturnHome || IsHomeTutorialRunning() ||
         Screens().uiUnlockContent->IsOpening();
}

}  // namespace

bool FollowTutorialStep(Driver& driver) {
  if (!driver.WaitFor([] { return !IsBeingLed() || !ReachableWidgets().empty(); })) {
    driver.Fail("the tutorial leaves nothing to tap");
  }
  if (!IsBeingLed()) return false;
  if (Manager().State() != GameState::ReturnHome) {
    driver.Tap(WorldToScreen(ReachableWidgets().front().point));
  }
  driver.Wait(kReactionSeconds);
  return true;
}

void FollowTutorials(Driver& driver) {
  for (int taps = 0; FollowTutorialStep(driver); ++taps) {
    if (taps == kMostTaps) driver.Fail("the tutorial does not end");
  }
}

}  // namespace vantor
