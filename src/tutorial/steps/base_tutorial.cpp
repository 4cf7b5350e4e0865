#include "tutorial/steps/base_tutorial.h"

#include "board/aim/input_manager.h"

namespace vantor {

void BaseTutorial::ShowTutorial() {
  if (info.lockInput) InputManager::Instance()->SetTutorialLock(true);
  Run(Play());
}

Routine BaseTutorial::Play() {
  co_await RealSeconds(info.delayOnStart);
  co_await Show();
  GetNode().Destroy();
  eventCompleted.Emit(info);
}

Routine BaseTutorial::AwaitAction() {
  co_await Until([this] { return acted; });
}

}  // namespace vantor
