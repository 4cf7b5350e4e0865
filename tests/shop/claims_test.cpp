/*
 * Checks that a reward claimed from an event is paid exactly once, whatever interrupts the claim.
 * Each claim is a row with the taps that lead to it, the sums it pays and a way to ask whether it
 * was taken; it is combined with every kind of upset. SetUp makes all claims available at the same
 * moment, and the test then taps through, applies the upset, restarts and compares the wallet with
 * the row.
 */
#include "data/game_time.h"
#include "shop/shop_fixture.h"

namespace vantor {
namespace {

PacksData& Packs() { return DataDynamic::PacksData(); }

/// Something that the events grant: the taps that lead to it, the last of which claims it.
struct Claim {
  const char* name;
  std::vector<const char*> taps;
  int gems;
  int coins;
  // Looks the state up afresh through Packs() on each call, so it can still be asked after a
  // restart.
  bool (*isTaken)();
  /// Midnight puts it on offer again.
  bool daily = false;
};

bool AnyClaimed(const auto& entries) {
  return std::ranges::any_of(entries, [](const auto& entry) { return entry.IsClaimed; });
}

// The sums depend on what SetUp prepares: the offline claim pays 650 because one hour has passed
// at that level and zone. Mission asks about entry 1 because entry 0 is already marked as claimed.
const Claim kClaims[] = {
    {"DailyTask",
     {"DailyTasks", "Task1"},
     10,
     0,
     [] { return AnyClaimed(Packs().DailyTaskData.ListDailyTask); },
     true},
    {"SevenDaysTask",
     {"SevenDays", "Task1"},
     10,
     0,
     [] { return AnyClaimed(Packs().Pack7DaysData.TaskData[0].TaskDailyData); }},
    {"Mission",
     {"Missions", "Mission"},
     50,
     0,
     [] { return Packs().BeginnerMisionData.MissionData[1].IsClaimed; }},
    {"SeasonPrize",
     {"SeasonPass", "FreePrize1"},
     0,
     1000,
     [] { return Packs().SeasonPassData.CheckIsFreeClaimed(1); }},
    {"Fund",
     {"GrowthFund", "GetLevelFund", "Task1"},
     200,
     0,
     [] { return AnyClaimed(Packs().GrowthFundData.GrowthFund1Data); }},
    {"SuperPack",
     {"SuperPack", "GetSuperPack"},
     500,
     2600,
     [] { return Packs().SuperPackData.IsPurchased; }},
    {"Offline",
     {"Offline", "ClaimOffline"},
     0,
     650,
     [] { return !Packs().AfkData.CanNormalClaim(); }},
    {"QuickReward",
     {"Offline", "QuickReward", "QuickByAds"},
     0,
     2600,
     [] { return Packs().AfkData.IsWatchedAds; },
     true}};

enum class Upset { Drumming, Kill, BackKey, QuitAtOnce, QuitOnceShown, Midnight };
// Indexed by the value of Upset, so both lists must keep the same order.
constexpr const char* kUpsetNames[] = {"Drumming",   "Kill",          "BackKey",
                                       "QuitAtOnce", "QuitOnceShown", "Midnight"};

class ClaimsTest : public ShopFixture,
                   public testing::WithParamInterface<std::tuple<Claim, Upset>> {
 protected:
  /// A minute before midnight, with one of everything waiting to be claimed.
  void SetUp() override {
    ShopFixture::SetUp();
    // Sixty seconds before midnight, so the one-minute shift of the Midnight case reaches the next
    // day. It comes before the offline times below, which are taken from this clock.
    SetClockBeforeMidnight(60);
    DataDynamic::PlayerData().Level = 40;
    DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = 4;
    Packs().SuperPackData.Offer();
    Packs().AfkData.StartTime = Packs().AfkData.EndTime = game_time::Now() - kTicksPerHour;
    // With the first mission claimed and the second completed, the second is the one to claim.
    Packs().BeginnerMisionData.MissionData[0].IsClaimed = true;
    Packs().BeginnerMisionData.MissionData[1].CompletedAmount = 1;
    // The data was changed behind the home screen, which has to catch up before its buttons are
    // tapped.
    Screens().uiHome->Refresh();
    Wait(0.1f);
  }
};

TEST_P(ClaimsTest, PaysExactlyOnce) {
  const auto& [claim, upset] = GetParam();
  if (upset == Upset::Kill) RestartToHome();  // so that the save holds what is on offer
  // All taps but the last lead to the claim. The last is made on its own, so that the upset
  // follows it directly.
  for (std::size_t i = 0; i + 1 < claim.taps.size(); ++i) Choose(claim.taps[i]);
  Tap(claim.taps.back());
  switch (upset) {
    case Upset::Drumming:
      for (int tap = 0; tap < 10; ++tap) {
        // The button may vanish or be covered after a claim, so each further tap is made only
        // while it can still be hit.
        if (CanTap(claim.taps.back())) Tap(claim.taps.back());
        Step();
      }
      Collect();
      break;
    case Upset::Kill:
      Kill();
      ArriveHome();
      // With no time to save, the claim may be lost, but only together with its prize.
      EXPECT_EQ(claim.isTaken(), Wallet().Gem + Wallet().Coin > 0);
      // The exact sums below do not apply here, as either outcome is allowed.
      return;
    case Upset::BackKey:
      for (int press = 0; press < 3; ++press) Back();
      Collect();
      break;
    case Upset::QuitAtOnce:
      // Nothing is awaited: the restart below comes right after the claiming tap.
      break;
    case Upset::QuitOnceShown:
      Until("Tap to close");
      // Quits with the reward on screen but not yet closed.
      Wait(0.6f);
      break;
    case Upset::Midnight:
      ShiftClock(kTicksPerMinute);
      Collect();
      break;
  }
  // After the restart the wallet and the claims come from the save, so both must have been stored
  // together.
  RestartToHome();
  EXPECT_EQ(Wallet().Gem, claim.gems);
  EXPECT_EQ(Wallet().Coin, claim.coins);
  // A daily claim is open again after midnight, although its prize stays paid: DailyTask with
  // Midnight expects false, SuperPack with Midnight expects true.
  EXPECT_EQ(claim.isTaken(), !(claim.daily && upset == Upset::Midnight));
}

// Joins both names, as in DailyTaskKill. GoogleTest needs each case name to be unique and made of
// letters and digits.
std::string NameOfCase(const testing::TestParamInfo<ClaimsTest::ParamType>& info) {
  const auto& [claim, upset] = info.param;
  return std::string(claim.name) + kUpsetNames[static_cast<int>(upset)];
}

// Eight claims with six upsets each make 48 cases.
INSTANTIATE_TEST_SUITE_P(Events, ClaimsTest,
                         testing::Combine(testing::ValuesIn(kClaims),
                                          testing::Values(Upset::Drumming, Upset::Kill,
                                                          Upset::BackKey, Upset::QuitAtOnce,
                                                          Upset::QuitOnceShown, Upset::Midnight)),
                         NameOfCase);

}  // namespace
}  // namespace vantor
