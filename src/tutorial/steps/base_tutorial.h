#pragma once

#include "engine/scene/behaviour.h"
#include "tutorial/steps/tutorial_default.h"

namespace vantor {

/// One step of a table-driven tutorial, on a node of its own for as long as it lasts.
class BaseTutorial : public Behaviour {
 public:
  /// Makes the kind of step that suits the subject.
  static BaseTutorial& Build(Node& parent, const StepInfo& info);

  explicit BaseTutorial(const StepInfo& info) : info(info) {}

  /// Sent once, when the step has gone.
  Signal<const StepInfo&> eventCompleted;

  void ShowTutorial();
  /// The player has shot, or closed the HUD's lesson; a step that waits for that is complete.
  void SetCompleted() { acted = true; }
  /// Lets a step get out of the way of the player's aim, and come back.
  virtual void SetState(bool /*hide*/) {}

 protected:
  /// Shows the step, and ends when the player is through with it.
  virtual Routine Show() = 0;
  /// Waits for `SetCompleted`, which may have come already.
  Routine AwaitAction();

  const StepInfo info;

 private:
  Routine Play();
  Routine Expire();
  /// Takes the step away, which also stops whichever of the two routines has not ended.
  void EventCompleted();

  bool acted = false;
};

}  // namespace vantor
