#pragma once

#include <array>

#include "data/kinds/ball_type.h"
#include "data/kinds/powerup_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class BaseTutorial;
struct StepInfo;

/// Runs the two tutorials that are tables of steps, the first battle and the ability tree, one step
/// at a time, and keeps their cursors in the player's state.
class TutorialHub final : public Behaviour {
 public:
  static void Build(Node& parent);

  /// What the first and the second ball pick of a ball lesson give, by the pick's slot. The reel
  /// of the first battle lands on B_1, so both give it first.
  std::array<BallType, 3> BallTutorial{BallType::B_1, BallType::B_2, BallType::B_3};
  std::array<BallType, 3> BallTutorial1{BallType::B_1, BallType::B_3, BallType::B_2};
  /// What the first battle's powerup pick shows in place of a drawn offer; only the first can be
  /// taken.
  std::array<PowerupType, 3> powerupTypes{PowerupType::P_1, PowerupType::P_2, PowerupType::P_4};

  bool IsShowing() const { return !!step; }
  /// Does nothing while a step shows, or for a completed tutorial. An index past the last step
  /// completes the tutorial.
  void ShowTutorial(int tutorial, int index);
  void ShowNext();
  /// The player has done what the present step waits for.
  void SetCompletedCurrentTutorial();
  void SetStatusTutorialOnActive(bool hide);

  /// Shows the step with which the present wave of the first battle begins, if it has one.
  void TutorialEnemy();

  static bool IsAbilityTutorialDue();
  /// Takes the home's input, and gives it back when the first ability has been bought.
  void TutorialAbility();
  bool IsTeachingAbility() const { return teachingAbility; }

  void Start() override;

 private:
  void OnStepCompleted(const StepInfo& info);
  void DropStep();
  Routine UnLockInput();
  Routine TeachAbility();

  Ref<BaseTutorial> step;
  bool teachingAbility = false;
};

}  // namespace vantor
