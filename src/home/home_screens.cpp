#include "home/home_screens.h"

#include "home/campaign/campaign_page.h"
#include "home/campaign/ui_dally_mode.h"
#include "home/shell/ui_home.h"
#include "home/shell/ui_unlock_content.h"

namespace vantor {

void BuildHomeScreens(UiHub& hub) {
  UiHome& home = UiHome::Build(hub);
  CampaignPage::Build(home);
  UiDallyMode::Build(hub, home.Page(kCampaignPage));
  UIUnlockContent::Build(hub);
}

}  // namespace vantor
