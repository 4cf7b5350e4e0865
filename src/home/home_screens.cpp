/*
 * Builds the home's screens onto the hub in a fixed order. UiHome comes first because the campaign
 * page, UiDallyMode and the settings tab are attached to the object it returns. The other builders
 * need only the hub, or its node in the case of InfoFrame.
 */
#include "home/home_screens.h"

#include "foundations/screens/ui_hub.h"
#include "home/abilities/ui_ability.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/ui_ball_controller.h"
#include "home/campaign/campaign_page.h"
#include "home/campaign/popup_reward.h"
#include "home/campaign/popup_zone_info.h"
#include "home/campaign/ui_dally_mode.h"
#include "home/frames/info_frame.h"
#include "home/heroes/popup_info_hero.h"
#include "home/settings/tab_setting.h"
#include "home/shell/ui_home.h"
#include "home/shell/ui_unlock_content.h"

namespace vantor {

void BuildHomeScreens(UiHub& hub) {
  UiHome& home = UiHome::Build(hub);
  UIBallController::Build(hub);
  CampaignPage::Build(home);
  UiDallyMode::Build(hub, home.Page(kCampaignPage));
  UIAbility::Build(hub);
  TabSetting::Build(home);

  UIUnlockContent::Build(hub);
  PopupZoneInfo::Build(hub);
  PopupReward::Build(hub);
  PopupInfoBall::Build(hub);
  PopupInfoHero::Build(hub);
  InfoFrame::BuildAll(hub.GetNode());
}

}  // namespace vantor
