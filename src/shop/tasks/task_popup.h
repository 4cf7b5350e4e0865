#pragma once

#include <vector>

#include "shop/events/event_popup.h"
#include "shop/tasks/task_row.h"

namespace vantor {

/// A popup that lists tasks, with the one rule by which they are all claimed: a press acts on the
/// task that its row shows, and only if the records still agree with what the row shows. A list
/// that was sorted, reset or ended under the player's finger therefore never pays twice or amiss.
class TaskPopup : public EventPopup {
 public:
  void Push() override;
  void Refresh() override;

 protected:
  /// The tasks as the records have them now, in display order.
  virtual std::vector<Task> Tasks() = 0;
  /// Marks a claimable task as claimed, and grants its prizes.
  virtual void Claim(const Task& task) = 0;
  /// Leads to where an open task is done: its page of the home, with this popup closed.
  virtual void Go(const Task& task);

  /// Makes a scrolling list in a well that fills the panel from `top` down.
  void AddList(kit::Parent body, float top, std::size_t rowCount);
  TaskRow& AddRow(kit::Parent parent, std::string name, const TaskRowStyle& style = {});
  void Press(const TaskRow& row);
  /// Redraws it from the top of the list, as for another tab.
  void Rewind();

 private:
  std::vector<Ref<TaskRow>> rows;
  Ref<ScrollView> list;
};

}  // namespace vantor
