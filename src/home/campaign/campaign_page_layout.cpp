/*
 * Assembles the middle page and hands it to the home. Each part is built by its own class or by
 * the kit, and the page keeps a reference through which the rest of the code reaches it. Play goes
 * straight to the home's `EventButtonPlay`, while the daily modes and developer buttons are bound
 * to the page.
 */
#include "data/records/stamina_data.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "foundations/loading/loading_scene.h"
#include "home/campaign/campaign_page.h"
#include "home/campaign/ui_slot_ball.h"
#include "home/campaign/wave_reward_progress.h"
#include "home/campaign/zone_card.h"
#include "home/shell/ui_home.h"

namespace vantor {

void CampaignPage::Build(UiHome& home) {
  using namespace kit;
  Node& node = Group(home.Page(kCampaignPage), "Campaign");
  auto& page = node.Add<CampaignPage>();
  page.cgHome = node.Add<FadeGroup>();

  page.zoneCard = ZoneCard::Build(node);
  page.chests = WaveRewardProgress::Build(Group(node, "Chests", Top(0, -1170, 640, 170)));
  page.slotBall = UISlotBall::Build(Group(node, "Sets", Top(0, -1355, 660, 140)));
  // An arriving save redraws only what `ShowAhead` covers, because `UpdateUI` can show that part
  // again without a visible change.
  Bus().AddListener<SaveArrived>(page, &CampaignPage::ShowAhead);

  SlabButton& play = Slab(node, "Play", "PLAY", Top(0, -1565, 460, 190));
  play.SetPrice(Inline::Stamina, StaminaData::kRunCost).Caption().SetFontSize(86);
  // The home is captured by reference, so it has to outlive the button.
  page.btnPlay = play.SetUpEvent(home, [&home] { home.EventButtonPlay(true, GameMode::Normal); });
  AutoStartShinyEffect::AddTo(play.Face());
  page.shine = play.GetNode().Add<ShinyEffectHub>();

  page.btnDailyMode =
      TileButton(node, "DailyModes", "ui/icons/side_daily_modes", "Daily", Top(395, -1560, 160))
          .SetUpEvent(page, &CampaignPage::EventButtonDailyMode);
  page.btnToolHack = RoundButton(node, "Developer", "ui/icons/gear", Top(-460, -215, 96), Hue::Red)
                         .SetUpEvent(page, [] { Screens().toolHack.Open(); });

  page.room = {.leftSidebar = Group(node, "LeftSidebar", Top(-450, -680, 160, 600)),
               .rightSidebar = Group(node, "RightSidebar", Top(450, -680, 160, 600)),
               .season = Group(node, "Season", Top(450, -240, 160)),
               .beginnerMission = Group(node, "BeginnerMission", Top(-395, -1560, 220, 190))};
  // Registered last: from here on the home can reach the page, whose accessors dereference the
  // references set above.
  home.AddPage(page);
}

}  // namespace vantor
