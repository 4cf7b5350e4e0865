/*
 * Builds the shop's popups and page, then joins them to the home. The joins hand over the home's
 * icons and tabs as places for rewards to fly to, and connect signals in both directions, so the
 * screens do not have to call each other for these events.
 */
#include "shop/shop_screens.h"

#include "foundations/screens/ui_hub.h"
#include "home/campaign/campaign_page.h"
#include "home/campaign/wave_reward_progress.h"
#include "home/shell/slide_bar.h"
#include "home/shell/top_bar.h"
#include "home/shell/ui_home.h"
#include "shop/boxes/ui_shop_reward.h"
#include "shop/page/purchase_confirmation.h"
#include "shop/page/ui_shop.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"
#include "shop/stamina/popup_stamina.h"
#include "shop/time_packs/ui_time_pack.h"

namespace vantor {
namespace {

void JoinShopPage(UiHub& hub, UiHome& home) {
  UiShop& shop = UiShop::Build(hub, home.Page(kShopPage));
  home.AddPage(shop);
  // The tapped resource is ignored: any counter leads to the packs.
  home.counterTapped.Connect(shop, [&shop](ResourcesType) { shop.TargetPacks(); });
}

void JoinRewards(UIReward& reward, UiHome& home) {
  using Target = RewardController::Target;
  // Resources with a counter fly to its icon, while the ability and shop targets are the tabs of
  // their pages.
  RewardController& flyIn = reward.FlyIn();
  flyIn.SetTarget(Target::Coin, home.Counters().IconOf(ResourcesType::Coin));
  flyIn.SetTarget(Target::Gem, home.Counters().IconOf(ResourcesType::Gem));
  flyIn.SetTarget(Target::Stamina, home.Counters().IconOf(ResourcesType::Energy));
  flyIn.SetTarget(Target::Level, home.Counters().IconOf(ResourcesType::Exp));
  flyIn.SetTarget(Target::Ability, home.Tabs().Tab(kAbilityPage).GetNode());
  flyIn.SetTarget(Target::Shop, home.Tabs().Tab(kShopPage).GetNode());
  reward.waveRewardClosed.Connect(home.Campaign().Chests(), &WaveRewardProgress::ShowClaimReward);
}

void JoinStaminaTimer(PopupStamina& stamina, UiHome& home) {
  // Entering the home starts the recovery timer; its ticks come back to the top bar as the time to
  // show, and its stop hides that time.
  home.entered.Connect(stamina, &PopupStamina::RefreshStamina);
  stamina.recoveryTicked.Connect(home.Counters(), &TopBar::UpdateTextTimer);
  stamina.recoveryStopped.Connect(home.Counters(), &TopBar::HideTextTimer);
}

}  // namespace

void BuildShopScreens(UiHub& hub) {
  // The popups come before the joins, which take the reward and stamina popups from the hub.
  UIReward::Build(hub);
  UiShopReward::Build(hub);
  UiShopDaily::Build(hub);
  UiShopCoin::Build(hub);
  UITimePack::Build(hub);
  PopupStamina::Build(hub);
  PopupPurchase::Build(hub);

  UiHome& home = *hub.uiHome;
  JoinShopPage(hub, home);
  JoinRewards(*hub.uiReward, home);
  JoinStaminaTimer(*hub.popupStamina, home);
}

}  // namespace vantor
