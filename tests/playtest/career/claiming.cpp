/*
 * Collects rewards by tapping through the home screens, using the player's data to decide what to
 * press. ClaimWhatIsDue runs the helpers one after another. They hold references to the live data
 * or ask it anew, so a loop sees the effect of its own taps and ends once nothing more is due.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/growth_fund_default.h"
#include "data/tables/iap_container.h"
#include "data/tables/task_tables.h"
#include "data/tables/wave_reward_default.h"
#include "home/shell/notification_hub.h"
#include "playtest/career/errands.h"
#include "playtest/career/home_hand.h"
#include "playtest/driver.h"

namespace vantor {
namespace {

// The chest is tapped by place, not by name, so the next one must have slid here before the
// following tap.
const Vec2 kCurrentChest{540, 1150};
constexpr float kChestSlideSeconds = 1.2f;
/// Lists put what can be claimed first.
constexpr std::string_view kFirstTask = "Task1";

PacksData& Packs() { return DataDynamic::PacksData(); }

/// Presses a button for as long as a red dot shows.
void ClaimWhileDotted(HomeHand& hand, Notice dot, std::string_view popup, std::string_view button) {
  const auto due = [dot] { return NotificationHub::IsDue(dot); };
  // The dot is checked first, so a popup with nothing to claim is not opened.
  if (!due() || !hand.TryUse(popup)) return;
  hand.UseWhile(due, button);
  hand.ClearScreen();
}

void ClaimChests(HomeHand& hand) {
  const int& next = DataDynamic::WaveReward().CurrentReward;
  while (DataConstants::WaveRewardData().CanClaimReward(next)) {
    // A copy, because next refers to the live value and moves on when the chest opens. If both are
    // still equal after the wait, the tap did nothing and the loop would never end.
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
  // The first pack not yet taken. With 3 zones unlocked and two packs taken, first is 2 and the
  // button is LimitedPack3; once the third is taken, first is 3 and nothing is on offer.
  const auto first = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  return first < DataDynamic::ZoneData().ZoneUnlocked ? std::optional(first) : std::nullopt;
}

void ClaimShopGifts(HomeHand& hand) {
  if (!NotificationHub::IsDue(Notice::Shop) && !LimitedPackOnOffer()) return;
  const StoreData& store = DataDynamic::StoreData();
  // The loop below goes on to the next pack only when the last one is marked as taken.
  hand.Use("TabShop");
  while (const auto pack = LimitedPackOnOffer()) hand.Seek(fmt::format("LimitedPack{}", *pack + 1));
  if (!store.DailyAReward) hand.Seek("DailyGift");
  if (store.CanResetAdsGem()) hand.Seek("CoinPack1ByAds");
  // Back to the campaign page, where the next errand expects to start.
  hand.Use("TabBattle");
}

void ClaimPacks(HomeHand& hand) {
  if (NotificationHub::IsDue(Notice::TimePack) && hand.TryUse("DailyPacks")) {
    for (std::size_t pack = 1; pack <= DataConstants::IapData().DailyPacksIAP.size(); ++pack) {
      hand.Seek(fmt::format("TimePack{}", pack));
    }
    hand.ClearScreen();
  }
  if (hand.TryUse("SuperPack")) hand.Use("GetSuperPack");
}

void ClaimOfflineEarnings(HomeHand& hand) {
  if (!NotificationHub::IsDue(Notice::OfflineEarning)) return;
  hand.Use("Offline");
  hand.Use("ClaimOffline");
  if (!Packs().AfkData.IsWatchedAds && hand.TryUse("QuickReward")) hand.Use("QuickByAds");
  hand.ClearScreen();
}

void ClaimSevenDays(HomeHand& hand) {
  const Pack7DaysData& event = Packs().Pack7DaysData;
  if (!hand.TryUse("SevenDays")) return;
  for (int day = 0; day < std::ssize(event.TaskData); ++day) {
    // Days count from 0 in the data but from 1 in the names of the buttons.
    if (!event.HasClaimable(day)) continue;
    hand.Use(fmt::format("Day{}", day + 1));
    // Pressing the first row repeatedly is enough, as what can still be claimed moves up to it.
    hand.UseWhile([&] { return event.HasClaimable(day); }, kFirstTask);
  }
  const auto& chests = DataConstants::Pack7DaysData().ListRewards;
  for (std::size_t chest = 0; chest < chests.size(); ++chest) {
    // Rewards and chests are matched by index. Points equal to the target are enough, and they are
    // read after the tasks, so whatever those added counts.
    if (event.RewardData[chest].IsClaimed || event.GetPoint() < chests[chest].PointTarget) continue;
    hand.Use(fmt::format("PointChest{}", chest + 1));
  }
  hand.ClearScreen();
}

// Both tracks share this code: isReached picks the check of the fund table that belongs to the
// entries.
void ClaimFundTrack(HomeHand& hand, std::string_view track,
                    const std::vector<GrowthFundItemData>& entries,
                    bool (GrowthFundDefault::*isReached)(int) const) {
  const auto due = [&] {
    return std::ranges::any_of(entries, [&](const GrowthFundItemData& entry) {
      return !entry.IsClaimed && (DataConstants::GrowthFundData().*isReached)(entry.Type);
    });
  };
  if (!due() || !hand.TryUse("GrowthFund")) return;
  hand.Use(track);
  // The name is built from the track, as in "GetLevelFund". The button may be absent, and the
  // claiming goes on either way.
  hand.TryUse(fmt::format("Get{}", track));
  hand.UseWhile(due, kFirstTask);
  hand.ClearScreen();
}

void ClaimSeason(HomeHand& hand) {
  const SeasonPassData& season = Packs().SeasonPassData;
  if (!season.CheckHaveClaimItem() || !hand.TryUse("SeasonPass")) return;
  // Premium is taken before the levels are gone through, so that its prizes can be claimed in the
  // same visit.
  if (!season.IsActived) {
    for (const char* button : {"Premium", "GetPremium", "Close"}) hand.Use(button);
  }
  for (int level = 1; level <= SeasonPassData::kLevels; ++level) {
    // The two prizes of a level are checked separately, since either may be due without the other.
    if (season.CheckCanFreeClaim(level)) hand.Seek(fmt::format("FreePrize{}", level));
    if (season.CheckCanPremiumClaim(level)) hand.Seek(fmt::format("PremiumPrize{}", level));
  }
  hand.ClearScreen();
}

}  // namespace

void ClaimWhatIsDue(HomeHand& hand) {
  ClaimChests(hand);
  ClaimShopGifts(hand);
  ClaimPacks(hand);
  ClaimOfflineEarnings(hand);
  ClaimWhileDotted(hand, Notice::BeginnerMission, "Missions", "Mission");
  ClaimWhileDotted(hand, Notice::DailyTask, "DailyTasks", kFirstTask);
  ClaimSevenDays(hand);
  const GrowthFundData& fund = Packs().GrowthFundData;
  ClaimFundTrack(hand, "LevelFund", fund.GrowthFund1Data, &GrowthFundDefault::CanClaimGF1);
  ClaimFundTrack(hand, "ZoneFund", fund.GrowthFund2Data, &GrowthFundDefault::CanClaimGF2);
  ClaimSeason(hand);
}

}  // namespace vantor
