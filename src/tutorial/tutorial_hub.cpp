/*
 * Starts the steps of a table one at a time and moves the saved cursor along. A new wave or the
 * ability lesson calls ShowTutorial, which stores the cursor, builds the step and listens for its
 * end; OnStepCompleted then lets go of the step and starts the next if the table says so. Signals
 * from the input and the HUD are handed to the present step, and are dropped when there is none.
 */
#include "tutorial/tutorial_hub.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "board/aim/input_manager.h"
#include "data/data_constants.h"
#include "data/tables/ability_default.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_home.h"
#include "tutorial/steps/base_tutorial.h"
#include "tutorial/tutorial_progress.h"

namespace vantor {
namespace {

/// The step that each wave of the first battle begins with, from wave 1.
constexpr std::array kFirstStepOfWave = {0, 3, 4, 6, 8};
/// So that the tap which ends a step does not also start an aim.
constexpr float kUnlockSeconds = 0.5f;
constexpr float kAbilityPauseSeconds = 0.5f;

}  // namespace

void TutorialHub::Build(Node& parent) { parent.AddChild("TutorialHub").Add<TutorialHub>(); }

void TutorialHub::Start() {
  Level().tutorialHub = *this;
  Level().enemyHub->tutorialEnemy.Connect(*this, &TutorialHub::TutorialEnemy);
  Screens().uiGamePlay->tutorialClosed.Connect(*this, &TutorialHub::SetCompletedCurrentTutorial);
  InputManager& input = *InputManager::Instance();
  input.shotTaken.Connect(*this, &TutorialHub::SetCompletedCurrentTutorial);
  // Passing false shows the step again, which may have hidden itself when the touch began.
  input.shotHeldBack.Connect(*this, [this] { SetStatusTutorialOnActive(false); });
  Bus().AddListener(EventKey::ReturnHome, *this, &TutorialHub::DropStep);
}

void TutorialHub::ShowTutorial(int tutorial, int index) {
  TutorialData& progress = DataDynamic::TutorialData();
  if (IsShowing() || progress.CheckTusCompleted(tutorial)) return;
  progress.CurrentTutorial = tutorial;
  const std::span<const StepInfo> steps = StepsOf(tutorial);
  // Checked before the cursor is stored, so that it is not set past the end: with 3 steps, index 3
  // completes the tutorial. One without steps is completed at index 0.
  if (index >= std::ssize(steps)) return progress.SetTutorialCompleted(tutorial);

  progress.SetCurrentTutorial(index);
  step = BaseTutorial::Build(GetNode(), steps[index]);
  // Connected before the step starts, so that its end cannot be missed.
  step->eventCompleted.Connect(*this, &TutorialHub::OnStepCompleted);
  step->ShowTutorial();
}

void TutorialHub::ShowNext() {
  const TutorialData& progress = DataDynamic::TutorialData();
  const int tutorial = progress.CurrentTutorial;
  ShowTutorial(tutorial, progress.DataTutorials.at(tutorial).CurrentTut + 1);
}

void TutorialHub::OnStepCompleted(const StepInfo& info) {
  // Has to come first, because ShowTutorial does nothing while a step is held.
  step = nullptr;
  if (info.showNextTutorial) ShowNext();
  // The hub runs the wait itself, since the step's node is already destroyed.
  if (info.unlockInput) Run(UnLockInput());
}

Routine TutorialHub::UnLockInput() {
  co_await RealSeconds(kUnlockSeconds);
  InputManager::Instance()->SetTutorialLock(false);
}

// Removes the step without its completion signal, so no next step starts and the cursor stays put.
void TutorialHub::DropStep() {
  if (step) step->GetNode().Destroy();
  step = nullptr;
}

void TutorialHub::SetCompletedCurrentTutorial() {
  if (step) step->SetCompleted();
}

void TutorialHub::SetStatusTutorialOnActive(bool hide) {
  if (step) step->SetState(hide);
}

void TutorialHub::TutorialEnemy() {
  const int wave = DataDynamic::ZoneData().Wave;
  if (!Manager().StartsInFirstBattle() || wave < 1 || wave > std::ssize(kFirstStepOfWave)) return;
  // Waves count from 1 and the table from 0, so wave 3 reads entry 2 and begins at step 4.
  ShowTutorial(kFirstBattleTutorial, kFirstStepOfWave[wave - 1]);
}

bool TutorialHub::IsAbilityTutorialDue() {
  return DataDynamic::ZoneData().Zone > 1 && !IsCompleted(kAbilityTreeTutorial) &&
         !DataConstants::AbilityData().NormalAbility.front().IsUnlocked();
}

void TutorialHub::TutorialAbility() {
  // The flag is needed besides IsShowing, because no step shows yet while the lesson waits for the
  // home to come into view.
  if (!teachingAbility && IsAbilityTutorialDue()) Run(TeachAbility());
}

Routine TutorialHub::TeachAbility() {
  teachingAbility = true;
  Screens().uiHome->SetRaycaster(false);
  co_await RealSeconds(kAbilityPauseSeconds);
  co_await Until(IsHomeInView);
  ShowTutorial(kAbilityTreeTutorial, 0);
  // The next step is built while the last one reports its end, so this sees no gap between them
  // and waits for the whole chain. It ends at once if no step was shown.
  co_await Until([this] { return !IsShowing(); });
  teachingAbility = false;
  Screens().uiHome->Refresh();
}

}  // namespace vantor
