#pragma once

#include "shop/tasks/task_popup.h"

namespace vantor {

class UiHub;

/// The chain of missions for new players: a button beside Play, from which a panel with the current
/// mission unfolds. The button goes for good when the last mission is claimed.
class UIBeginMission final : public TaskPopup {
 public:
  static void Build(UiHub& hub);

  /// The button on the home page that opens it.
  UIButton& HomeButton() const { return *homeButton; }
  kit::SlabButton& ButtonClaim() const { return mission->Button(); }
  /// Claims the current mission, or leads to where it is done.
  void EventClaim() { Press(*mission); }
  /// Whether every mission is claimed, which it also records.
  static bool CheckDone();

  /// Declines during a battle.
  void Active() override;
  void Push() override;
  void Pop() override;
  void Refresh() override;
  void OnCreate() override;

 private:
  std::vector<Task> Tasks() override;
  void Claim(const Task& task) override;

  Routine Unfold();
  Routine Fold();
  /// Shows the home's button while there are missions left and the panel is not in its place.
  void BeginnerState();

  Ref<UIButton> homeButton;
  Ref<Image> mask;
  Ref<Node> frame;
  /// The title, the counter and the hint, which show only while the frame is at its full size.
  Ref<Node> captions;
  Ref<Label> counter;
  Ref<TaskRow> mission;
  RoutineHandle folding;
};

}  // namespace vantor
