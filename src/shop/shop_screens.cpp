#include "shop/shop_screens.h"

#include "shop/boxes/ui_shop_reward.h"
#include "shop/page/purchase_confirmation.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"
#include "shop/stamina/popup_stamina.h"
#include "shop/time_packs/ui_time_pack.h"

namespace vantor {

void BuildShopScreens(UiHub& hub) {
  UIReward::Build(hub);
  UiShopReward::Build(hub);
  UiShopDaily::Build(hub);
  UiShopCoin::Build(hub);
  UITimePack::Build(hub);
  PopupStamina::Build(hub);
  PopupPurchase::Build(hub);
}

}  // namespace vantor
