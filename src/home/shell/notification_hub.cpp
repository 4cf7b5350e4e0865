/*
 * Works out which red dots are due and switches them. Dots are attached by notice; after that a
 * dot changes only when UpdateNotification runs for it, either from a caller or through Follow,
 * which listens for three kinds of state change. IsDue asks the records afresh at each call.
 */
#include "home/shell/notification_hub.h"

#include "battle/level_manager.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/tables/task_tables.h"
#include "engine/scene/node.h"
#include "foundations/events/event_dispatcher.h"
#include "home/upgrades.h"
#include "shop/time/time_hub.h"

namespace vantor {
namespace {

bool CurrentMissionIsReached(const BeginnerMissionData& missions) {
  const std::optional<int> current = missions.CurrentMission();
  const auto& table = DataConstants::BeginnerMissionDefault().BeginnerMissions;
  // Having no current mission yields false before the lookups run. An amount equal to the target
  // counts as reached: 10 of 10 is due, 9 of 10 is not.
  return current &&
         missions.MissionData.at(*current).CompletedAmount >= table.at(*current).TargetAmount;
}

}  // namespace

bool NotificationHub::IsDue(Notice notice) {
  const PacksData& packs = DataDynamic::PacksData();
  switch (notice) {
    case Notice::Shop:
      return TimeHub::CanAdsShop();
    case Notice::Ball:
      return UpgradesAreOpen() && CanUpgradeAnyBall();
    case Notice::Ability:
      return UpgradesAreOpen() && CanBuyAnyAbility();
    case Notice::DailyTask:
      return packs.DailyTaskData.HasClaimable();
    case Notice::SevenDays:
      return packs.Pack7DaysData.HasClaimable();
    case Notice::BeginnerMission:
      return CurrentMissionIsReached(packs.BeginnerMisionData);
    case Notice::TimePack:
      return !packs.TimePacksData.DailyPackData.front();
    case Notice::OfflineEarning:
      return packs.AfkData.CanNormalClaim();
    case Notice::GrowthFund:
      return packs.GrowthFundData.HaveNoti;
  }
  return false;
}

void NotificationHub::OnCreate() {
  Level().notiHub = *this;
  Bus().AddListener(*this, &NotificationHub::Follow);
}

void NotificationHub::Follow(const EventStateChanged& change) {
  if (change.What == StateChange::BallPieces) UpdateNotification(Notice::Ball);
  if (change.What == StateChange::DailyTaskReached) UpdateNotification(Notice::DailyTask);
  if (change.What == StateChange::SevenDaysReached) UpdateNotification(Notice::SevenDays);
}

void NotificationHub::Attach(Notice notice, Node& dot) {
  dots.at(static_cast<std::size_t>(notice)) = dot;
}

void NotificationHub::UpdateNotification(Notice notice) {
  // A notice with no dot attached holds an empty reference and is skipped.
  if (const auto& dot = dots.at(static_cast<std::size_t>(notice))) dot->SetActive(IsDue(notice));
}

void NotificationHub::UpdateNotification() {
  // The cast relies on the notices being numbered from 0 without gaps, and on kNoticeCount
  // matching the enum: a notice added there needs the count raised, or at() would throw for it.
  for (std::size_t i = 0; i < kNoticeCount; ++i) UpdateNotification(static_cast<Notice>(i));
}

}  // namespace vantor
