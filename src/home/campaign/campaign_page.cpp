/*
 * Runs the campaign tab by passing redraws on to the zone card, chests and ball slots, and hands
 * over to the daily modes. Leaving for those fades the home group to 0 and turns its touches off;
 * Reset or an animated ActiveHome makes it visible again.
 */
#include "home/campaign/campaign_page.h"

#include "battle/developer_switches.h"
#include "data/data_dynamic.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/kit/kit.h"
#include "home/campaign/ui_dally_mode.h"
#include "home/campaign/ui_slot_ball.h"
#include "home/campaign/wave_reward_progress.h"
#include "home/campaign/zone_card.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kDailyModeButtonZone = 15;

bool OffersDailyModes() {
  return DataDynamic::ZoneData().ZoneUnlocked >= kDailyModeButtonZone || Switches().hackDailyMode;
}

}  // namespace

void CampaignPage::Reset() {
  ActiveHome(true, false);
  // Undoes the fade of EventButtonDailyMode at once, without a tween.
  cgHome->SetAlpha(1);
  chests->Poolling();
  Screens().uiDallyMode->ResetUi();
}

void CampaignPage::UpdateUI() {
  btnDailyMode->SetActive(OffersDailyModes());
  btnToolHack->SetActive(UiHome::ToolHack());
  zoneCard->RefreshUIZone();
  chests->UpdateUI();
  slotBall->UpdateUI();
}

void CampaignPage::ShowAhead() {
  zoneCard->ShowZoneAhead();
  slotBall->UpdateUI();
}

void CampaignPage::OnChanger() {
  ActiveCanvasTabHome(true);
  slotBall->UpdateUI();
}

void CampaignPage::ActiveCanvasTabHome(bool status) {
  zoneCard->ActionAnimationIcons(status);
  status ? shine->PlayEffect() : shine->KillEffect();
  activeChanged.Emit(status);
}

void CampaignPage::ActiveHome(bool active, bool anim) {
  cgHome->SetBlocksTouches(active);
  // Fades in whatever active is; fading out is left to EventButtonDailyMode.
  if (anim) Tween::Fade(*cgHome, 1, kFadeSeconds).Ease(Ease::Linear);
}

void CampaignPage::EventButtonDailyMode() {
  // Touches go off before the fade starts, so the home group doesn't take them during the 0.2
  // seconds until the daily screen opens.
  ActiveHome(false, false);
  Tween::Fade(*cgHome, 0, kFadeSeconds).Ease(Ease::Linear).OnComplete([] {
    Screens().uiDallyMode->Active();
  });
}

}  // namespace vantor
