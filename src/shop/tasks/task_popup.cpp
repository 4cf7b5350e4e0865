/*
 * Draws a subclass's tasks into a fixed set of rows and turns a press on a row into Claim or Go.
 * Tasks() is asked anew for each redraw and each press, so the rows never serve as the records.
 */
#include "shop/tasks/task_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

HomePage PageOf(TypeMission type) {
  using enum TypeMission;
  if (type == UAB || type == BGL) return kBallsPage;
  if (type == UNA || type == USA) return kAbilityPage;
  // The range test relies on the order in which TypeMission declares its values.
  return type >= GNB && type <= WA ? kShopPage : kCampaignPage;
}

}  // namespace

void TaskPopup::AddList(kit::Parent body, float top, std::size_t rowCount) {
  const Image& well = kit::Panel(body, kit::Fill(28, top, 28, 40), kit::kWell);
  list = kit::List(well, "Tasks", kit::Fill(8), 1, 10);
  for (std::size_t i = 1; i <= rowCount; ++i) AddRow(list->Content(), fmt::format("Task{}", i));
}

TaskRow& TaskPopup::AddRow(kit::Parent parent, std::string name, const TaskRowStyle& style) {
  TaskRow& row = TaskRow::Build(parent, std::move(name), style);
  row.Button().SetUpEvent(*this, [this, held = Ref(row)] { Press(*held); });
  rows.emplace_back(row);
  return row;
}

void TaskPopup::Push() {
  EventPopup::Push();
  // Rows can also come from AddRow alone, and then there is no list to scroll.
  if (list) list->ScrollToTop();
}

void TaskPopup::Refresh() {
  const std::vector<Task> tasks = Tasks();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->GetNode().SetActive(i < tasks.size());
    if (i < tasks.size()) rows[i]->Show(tasks[i]);
  }
}

void TaskPopup::Rewind() {
  Refresh();
  list->ScrollToTop();
}

void TaskPopup::Press(const TaskRow& row) {
  const std::vector<Task> tasks = Tasks();
  const auto task = std::ranges::find(tasks, row.Shown().id, &Task::id);
  if (task != tasks.end() && task->state == row.Shown().state) {
    if (task->state == Task::State::Claimable) Claim(*task);
    if (task->state == Task::State::Open) Go(*task);
  }
  // Claim or Go may have closed the popup, so it is redrawn only if it is still there. A press
  // that was refused also ends here, which brings a stale row up to date.
  if (Ui().Contains(*this)) Refresh();
}

void TaskPopup::Go(const Task& task) {
  Screens().uiHome->SetPage(PageOf(task.type), true);
  EventClose();
}

}  // namespace vantor
