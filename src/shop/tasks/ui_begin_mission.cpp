/*
 * Shows the beginner missions one at a time, with the current one as the only task. Actions are
 * counted by a listener from OnCreate on, and a claim marks the mission, pays for it and closes
 * the popup after the last. Push and Pop start the unfolding and folding animations, which also
 * keep the home button in step with the popup.
 */
#include "shop/tasks/ui_begin_mission.h"

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/task_tables.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

constexpr BallType kRewardedBall = BallType::B_1;
constexpr float kMaskAlpha = 0.9f;
constexpr float kMaskSeconds = 0.15f;
constexpr float kFoldSeconds = 0.1f;

BeginnerMissionData& Missions() { return DataDynamic::PacksData().BeginnerMisionData; }

const std::vector<BeginnerMissionInfo>& Table() {
  return DataConstants::BeginnerMissionDefault().BeginnerMissions;
}

}  // namespace

void UIBeginMission::OnCreate() {
  Bus().AddListener<EventKey::EventDoTask>(*this, [](const EventKey::EventDoTask& action) {
    Missions().DoTask(action.Type, action.Quantity);
  });
}

bool UIBeginMission::CheckDone() { return Missions().IsDone = Missions().CompletedAllTask(); }

// The home button stands in for the popup: it shows only while the popup does not and missions are
// left.
void UIBeginMission::BeginnerState() { homeButton->SetActive(!CheckDone() && !IsShown()); }

std::vector<Task> UIBeginMission::Tasks() {
  const std::optional<int> current = Missions().CurrentMission();
  // With no mission left the list is empty, so the base hides the row and a press finds nothing to
  // claim.
  if (!current) return {};
  const BeginnerMissionInfo& row = Table().at(*current);
  const int count = Missions().MissionData.at(*current).CompletedAmount;
  const Task::Prize pieces{SpriteForUI::GetBallPiece(kRewardedBall), row.RewardAmount};
  return {{.id = *current,
           .type = row.Type,
           .state = Task::StateOf(count >= row.TargetAmount, false),
           .title = row.Des,
           .progress = Task::Progress{count, row.TargetAmount},
           .prizes = {row.IsRewardCard ? pieces
                                       : Task::Prize::Of(ResourcesType::Gem, row.RewardAmount)}}};
}

void UIBeginMission::Refresh() {
  TaskPopup::Refresh();
  // Ids count from 0, so the first of 12 missions reads 01/12.
  counter->SetText(fmt::format("{:02}/{:02}", mission->Shown().id + 1, Table().size()));
}

void UIBeginMission::Claim(const Task& task) {
  const BeginnerMissionInfo& row = Table().at(task.id);
  Missions().MissionData.at(task.id).IsClaimed = true;
  // Asked after the mark, so that the mission just claimed counts. The reward below is paid even
  // when this closes the popup.
  if (CheckDone()) EventClose();
  if (row.IsRewardCard) {
    DataDynamic::BallData().AddPieceBall(kRewardedBall, row.RewardAmount);
  } else {
    Grant({{ResourcesType::Gem, row.RewardAmount}});
  }
}

void UIBeginMission::Active() {
  if (!Manager().IsPlaying()) TaskPopup::Active();
}

void UIBeginMission::Push() {
  TaskPopup::Push();
  // Stops a fold that is still under way, so that it cannot hide the canvas of a popup that has
  // just been reopened.
  folding.Stop();
  folding = Run(Unfold());
}

void UIBeginMission::Pop() {
  TaskPopup::Pop();
  folding.Stop();
  if (!Ui().IsClearing()) folding = Run(Fold());
}

Routine UIBeginMission::Unfold() {
  BeginnerState();
  captions->SetActive(false);
  // Tweens left from an interrupted fold would pull against the new ones, so they are ended before
  // the start values are set.
  Tween::KillOf(*mask);
  Tween::KillOf(*frame);
  mask->SetAlpha(0);
  frame->SetScale(0);
  Tween::Fade(*mask, kMaskAlpha, kMaskSeconds);
  Tween::Scale(*frame, 1.f, kFoldSeconds).Ease(Ease::Linear);
  // The captions wait for the frame to reach full size. The mask takes 0.15 seconds to the frame's
  // 0.1, so it is still fading when they appear.
  co_await Seconds(kFoldSeconds);
  captions->SetActive(true);
}

Routine UIBeginMission::Fold() {
  // A screen without a transition is hidden by its pop, and this one has still to be seen going.
  ShowCanvas();
  BeginnerState();
  captions->SetActive(false);
  Tween::KillOf(*mask);
  Tween::KillOf(*frame);
  Tween::Fade(*mask, 0, kFoldSeconds);
  Tween::Scale(*frame, 0.f, kFoldSeconds).Ease(Ease::Linear);
  co_await RealSeconds(kFoldSeconds);
  // Hidden only after the wait, as doing it sooner would cut the fold short.
  HideCanvas();
  BeginnerState();
}

}  // namespace vantor
