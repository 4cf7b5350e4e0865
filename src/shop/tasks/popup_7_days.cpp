/*
 * Runs the 7-day quest on the saved event record: game actions raise task counts, claimed tasks
 * add points, and points open chests. The drawing methods read that record anew and keep no copy
 * of it. Tasks and Claim both work on the list of currentDay, and claims arrive through the base
 * class's Press.
 */
#include "shop/tasks/popup_7_days.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/task_tables.h"
#include "foundations/events/event_dispatcher.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

constexpr Colour kClosedDayTint{0.675f, 0.625f, 0.825f};

Pack7DaysData& Event() { return DataDynamic::PacksData().Pack7DaysData; }

const Pack7DaysDefault& Table() { return DataConstants::Pack7DaysData(); }

// The one test behind both the glow and the tap, so a chest that glows is a chest that opens.
// Reaching the target exactly is enough.
bool CanOpenChest(int chest) {
  return !Event().RewardData.at(chest).IsClaimed &&
         Event().GetPoint() >= Table().ListRewards.at(chest).PointTarget;
}

}  // namespace

// Chests stand at fixed fractions however their targets are spaced, so the fill is interpolated
// between neighbours. With first targets of 10 and 30, 20 points are halfway from 0.14 to 0.25,
// which gives 0.195. Points past the last target keep the last fraction.
float Popup7Days::FillAt(int points) {
  float fill = 0;
  int passed = 0;
  for (std::size_t chest = 0; chest < Table().ListRewards.size(); ++chest) {
    const int target = Table().ListRewards[chest].PointTarget;
    if (points < target) {
      const float way = static_cast<float>(points - passed) / static_cast<float>(target - passed);
      return std::lerp(fill, kChestFractions.at(chest), way);
    }
    fill = kChestFractions.at(chest);
    passed = target;
  }
  return fill;
}

void Popup7Days::OnCreate() {
  Bus().AddListener<EventKey::EventDoTask>(*this, [](const EventKey::EventDoTask& action) {
    Event().DoTask(action.Type, action.Quantity);
  });
}

void Popup7Days::Push() {
  Event().CheckWinZone();
  Event().IsOpened = true;
  TaskPopup::Push();
}

void Popup7Days::Refresh() {
  TaskPopup::Refresh();
  points->SetText(std::to_string(Event().GetPoint()));
  bar->SetFill(FillAt(Event().GetPoint()));
  for (int chest = 0; chest < std::ssize(listOpenChest); ++chest) ShowChest(chest);
  for (int day = 0; day < std::ssize(listButtonDays); ++day) ShowDay(day);
}

std::vector<Task> Popup7Days::Tasks() {
  // Sorts the saved list itself, so a task's position can change between calls; IndexOfTask is the
  // id that lasts.
  Event().Sort(currentDay);
  std::vector<Task> tasks;
  for (const TaskProgress& saved : Event().TaskData.at(currentDay).TaskDailyData) {
    const TaskDailyInfo& row = Table().GetTask(currentDay, saved.IndexOfTask);
    tasks.push_back({.id = saved.IndexOfTask,
                     .type = row.Type,
                     .state = Task::StateOf(saved.CompletedCount >= row.Target, saved.IsClaimed),
                     .title = row.Des,
                     .prizes = {{"ui/icons/star", row.RewardPoint},
                                Task::Prize::Of(ResourcesType::Gem, row.RewardGem)}});
    if (row.HaveProgress) tasks.back().progress = {saved.CompletedCount, row.Target};
  }
  return tasks;
}

void Popup7Days::Claim(const Task& task) {
  const TaskDailyInfo& row = Table().GetTask(currentDay, task.id);
  std::vector<TaskProgress>& saved = Event().TaskData.at(currentDay).TaskDailyData;
  // Press hands over only a task that Tasks() has just listed for this day, so the search finds
  // it.
  std::ranges::find(saved, task.id, &TaskProgress::IndexOfTask)->IsClaimed = true;
  Event().AddPoint(row.RewardPoint);
  Grant({{ResourcesType::Gem, row.RewardGem}});
}

void Popup7Days::UpdateTimer() {
  timeLeft->SetText(TimeLeftText(Event().GetRefreshTime(), 1, "Ends in: ", "(s)"));
  // A day may begin while the popup is open.
  Event().CheckLogin();
  for (int day = 0; day < std::ssize(listButtonDays); ++day) ShowDay(day);
}

void Popup7Days::ChooseDay(int day) {
  if (!Event().InDay(day)) return;
  currentDay = day;
  Rewind();
}

void Popup7Days::OpenChest(int chest) {
  // The picture can be tapped whatever the chest's state, so the condition is tested at each tap.
  if (!CanOpenChest(chest)) return;
  const Reward7DaysInfo& row = Table().ListRewards.at(chest);
  Event().RewardData.at(chest).IsClaimed = true;
  Grant({{row.RewardType, row.Amount}});
  ShowChest(chest);
}

void Popup7Days::ShowChest(int chest) {
  const ButtonOpenChest& button = listOpenChest.at(chest);
  button.glow->SetActive(CanOpenChest(chest));
  button.picture->SetPicture(
      fmt::format("events/chest_{}{}", button.isEpic ? "epic_" : "",
                  Event().RewardData.at(chest).IsClaimed ? "open" : "closed"));
}

void Popup7Days::ShowDay(int day) {
  const ButtonChangeDay& button = listButtonDays.at(day);
  const bool begun = Event().InDay(day);
  // Drawing a tab also writes the day's status to the record.
  Event().SetDayStatus(day, begun);
  button.tab->SetLock(!begun);
  button.tab->SetSelected(day == currentDay);
  button.tab->Caption().SetTint(begun ? kWhite : kClosedDayTint);
  button.padlock->SetActive(!begun);
  button.dot->SetActive(Event().HasClaimable(day));
}

}  // namespace vantor
