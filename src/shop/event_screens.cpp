#include "shop/event_screens.h"

#include "shop/events/home_content_hub.h"
#include "shop/events/popup_afk.h"
#include "shop/events/popup_super_pack.h"
#include "shop/season/ui_season_pass.h"
#include "shop/tasks/popup_7_days.h"
#include "shop/tasks/popup_daily_task.h"
#include "shop/tasks/popup_growth_fund.h"
#include "shop/tasks/ui_begin_mission.h"

namespace vantor {

void BuildEventScreens(UiHub& hub) {
  PopupDailyTask::Build(hub);
  Popup7Days::Build(hub);
  UIBeginMission::Build(hub);
  PopupGrowthFund::Build(hub);
  PopupSuperPack::Build(hub);
  UISeasonPass::Build(hub);
  PopupAfk::Build(hub);
  PopupQuickReward::Build(hub);
  // The sidebar's refresh starts the season, so the season's button must be refreshed after it.
  HomeContentHub::Build(hub);
  ButtonSeasonPass::Build(hub);
}

}  // namespace vantor
