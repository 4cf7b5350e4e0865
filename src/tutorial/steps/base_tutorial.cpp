/*
 * Runs one step: a delay, then the step's own Show against an optional time limit; whichever ends
 * first completes it.
 */
#include "tutorial/steps/base_tutorial.h"

#include "board/aim/input_manager.h"
#include "platform/log.h"

namespace vantor {

void BaseTutorial::ShowTutorial() {
  // Locked before the delay, so that no aim starts during it.
  if (info.lockInput) {
    Log::Info("LockInput");
    InputManager::Instance()->SetTutorialLock(true);
  }
  Run(Play());
}

Routine BaseTutorial::Play() {
  co_await RealSeconds(info.delayOnStart);
  if (info.timeShow > 0) Run(Expire());
  co_await Show();
  EventCompleted();
}

Routine BaseTutorial::Expire() {
  co_await RealSeconds(info.timeShow);
  EventCompleted();
}

void BaseTutorial::EventCompleted() {
  // The second routine to arrive stops here.
  if (GetNode().IsDestroyed()) return;
  GetNode().Destroy();
  eventCompleted.Emit(info);
}

Routine BaseTutorial::AwaitAction() {
  co_await Until([this] { return acted; });
}

}  // namespace vantor
