#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/iap_container.h"
#include "data/tables/wave_reward_default.h"
#include "home/shell/notification_hub.h"
#include "playtest/career/errands.h"
#include "playtest/career/home_hand.h"
#include "playtest/driver.h"

namespace vantor {
namespace {

const Vec2 kCurrentChest{540, 1150};
constexpr float kChestSlideSeconds = 1.2f;

void ClaimChests(HomeHand& hand) {
  const int& next = DataDynamic::WaveReward().CurrentReward;
  while (DataConstants::WaveRewardData().CanClaimReward(next)) {
    const int chest = next;
    hand.driver.Tap(kCurrentChest);
    hand.ClearScreen();
    hand.driver.Wait(kChestSlideSeconds);
    if (next == chest) hand.driver.Fail("the chest does not open");
  }
}

/// Each zone brings one.
std::optional<int> LimitedPackOnOffer() {
  const std::vector<bool>& taken = DataDynamic::StoreData().LimitedPacks;
  const auto first = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  return first < DataDynamic::ZoneData().ZoneUnlocked ? std::optional(first) : std::nullopt;
}

void ClaimShopGifts(HomeHand& hand) {
  if (!NotificationHub::IsDue(Notice::Shop) && !LimitedPackOnOffer()) return;
  const StoreData& store = DataDynamic::StoreData();
  hand.Use("TabShop");
  while (const auto pack = LimitedPackOnOffer()) hand.Seek(fmt::format("LimitedPack{}", *pack + 1));
  if (!store.DailyAReward) hand.Seek("DailyGift");
  if (store.CanResetAdsGem()) hand.Seek("CoinPack1ByAds");
  hand.Use("TabBattle");
}

void ClaimMissions(HomeHand& hand) {
  if (!NotificationHub::IsDue(Notice::BeginnerMission)) return;
  hand.Use("Missions");
  while (NotificationHub::IsDue(Notice::BeginnerMission)) hand.Use("Mission");
  hand.ClearScreen();
}

}  // namespace

void ClaimWhatIsDue(HomeHand& hand) {
  ClaimChests(hand);
  ClaimShopGifts(hand);
  ClaimMissions(hand);
}

}  // namespace vantor
