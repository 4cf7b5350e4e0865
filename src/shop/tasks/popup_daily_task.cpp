/*
 * Keeps the daily tasks in step with play and pays for them. Actions reach the saved counts
 * through a listener set up in OnCreate, Tasks turns the sorted records into rows, and Claim marks
 * a record before it adds season points and grants the reward. A saved task and its table row are
 * tied by IndexOfTask, which is also the id of the Task.
 */
#include "shop/tasks/popup_daily_task.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/tables/task_tables.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

// Used both for the payment and for the line in the popup that promises it, so the two stay equal.
constexpr int kSeasonPointsPerTask = 50;

DailyTaskData& Today() { return DataDynamic::PacksData().DailyTaskData; }

const std::vector<DailyTaskInfo>& Table() { return DataConstants::DailyTaskData().DailyTasks; }

ResourcesType RewardOf(const DailyTaskInfo& row) {
  return row.IsKeyReward ? ResourcesType::CommonKey : ResourcesType::Gem;
}

Task Describe(const TaskProgress& saved) {
  const DailyTaskInfo& row = Table().at(saved.IndexOfTask);
  // A zone task goes by the selected zone, and its bar grows with zones beyond its target.
  const bool byZone = row.Type == TypeMission::WZ;
  // With a target of 3, zone 2 shows as 2 of 3, and zone 5 as 5 of 5, which counts as reached.
  const int count = byZone ? DataDynamic::ZoneData().Zone : saved.CompletedCount;
  return {.id = saved.IndexOfTask,
          .type = row.Type,
          .state = Task::StateOf(count >= row.TargetAmount, saved.IsClaimed),
          .title = row.Des,
          .progress = Task::Progress{count, std::max(row.TargetAmount, byZone ? count : 0)},
          .prizes = {Task::Prize::Of(RewardOf(row), row.RewardAmount)}};
}

}  // namespace

void PopupDailyTask::Build(UiHub& hub) {
  using namespace kit;
  auto ui = Popup<PopupDailyTask>(
      hub, "PopupDailyTask",
      {.title = "Daily Tasks", .size{1000, 1560}, .order = 15, .ribbon = Hue::Blue});
  ui.screen.timeLeft = Pill(ui.body, "ui/icons/clock", Top(0, -136, 540, 68));
  Text(ui.body, fmt::format("Each task also gives {} season points", kSeasonPointsPerTask),
       Top(0, -212, 900, 50), kSmall.Tinted(kMist));
  ui.screen.AddList(ui.body, 254, Table().size());
  ui.screen.AddShine(*ui.title);
  hub.popupDailyTask = ui.screen;
  // Push sets IsOpened, so this condition holds only until the popup is opened or once the flag
  // has been reset.
  hub.AddUiStart(UiStart::DailyTasks, ui.screen, [] { return !Today().IsOpened; });
}

void PopupDailyTask::OnCreate() {
  Bus().AddListener<EventKey::EventDoTask>(*this, [](const EventKey::EventDoTask& action) {
    Today().DoTask(action.Type, action.Quantity);
  });
  // The change can come while the popup is closed: the records are sorted either way, but the rows
  // are redrawn only when on screen.
  Bus().AddListener<EventStateChanged>(*this, [this](const EventStateChanged& change) {
    if (change.What != StateChange::DailyTasks) return;
    Today().Sort();
    if (IsShown()) Refresh();
  });
}

void PopupDailyTask::Push() {
  Today().IsOpened = true;
  TaskPopup::Push();
}

std::vector<Task> PopupDailyTask::Tasks() {
  Today().Sort();
  std::vector<Task> tasks;
  for (const TaskProgress& saved : Today().ListDailyTask) tasks.push_back(Describe(saved));
  return tasks;
}

void PopupDailyTask::Claim(const Task& task) {
  const DailyTaskInfo& row = Table().at(task.id);
  std::ranges::find(Today().ListDailyTask, task.id, &TaskProgress::IndexOfTask)->IsClaimed = true;
  DataDynamic::SeasonPassData().AddPoint(kSeasonPointsPerTask);
  Grant({{RewardOf(row), row.RewardAmount}});
}

void PopupDailyTask::UpdateTimer() {
  // The sign is dropped, so a time that runs up to zero reads like one that runs down. A value of
  // 5400 makes 90 minutes, shown as 01h 30m, and whole days are left out.
  const std::int64_t minutes = std::abs(DataDynamic::NewDay().GetCurrentTime()) / 60;
  timeLeft->SetText(fmt::format("Refresh in: {:02}h {:02}m", minutes / 60 % 24, minutes % 60));
}

}  // namespace vantor
