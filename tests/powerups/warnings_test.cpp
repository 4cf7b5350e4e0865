/*
 * Checks how the powerup code reacts to requests it cannot serve in full and to the state of the
 * player. The log tests install a capture that keeps lines of one level, drive the calculator or
 * an offer, and compare the kept lines word for word. The table test puts the shared player data
 * into a state row by row and asks a powerup class whether it may be offered. The data behind
 * DataConstants and DataDynamic is global, so each test sets up what it depends on before it
 * looks.
 */
#include "battle/screens/picks/powerup_offers.h"
#include "data/data_dynamic.h"
#include "platform/log.h"
#include "powerups/arena.h"
#include "powerups/kinds/powerup_class.h"
#include "powerups/offers/powerup_calculator.h"

namespace vantor {
namespace {

using Offers = Arena;

TEST_F(Offers, APickOfAKindOutsideTheSetWritesAnError) {
  PowerupCalculator& offers = DataConstants::PowerupCalculator();
  offers.Pooling();
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  // Walks up the enum until it meets a kind that is not equipped, so the test does not depend on
  // which balls the fixture equips. If the first two values are equipped, it stops at the third.
  BallType outside = BallType::B_0;
  while (std::ranges::count(equipped, outside) > 0) {
    outside = static_cast<BallType>(static_cast<int>(outside) + 1);
  }
  std::vector<std::string> errors;
  // The callback holds a reference to the vector, so the vector is declared first and outlives the
  // capture.
  const LogCapture capture([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // The equipped kind goes first and must stay silent, so the single line found afterwards can
  // come only from the second call.
  offers.UpgradeSpecialRate(equipped.front());
  EXPECT_THAT(errors, testing::IsEmpty());
  offers.UpgradeSpecialRate(outside);
  EXPECT_THAT(errors,
              testing::ElementsAre("Powerup Calculator Don't Have Ball Type In Special Rate"));
}

using Availability = Arena;

TEST_F(Availability, EachClassSuitsThePlayerByItsOwnTest) {
  using enum BallType;
  using Setting = std::function<void()>;
  // Settings are deferred: the whole table is built before the loop resets the player data for
  // each row, so a change made while building would be lost. The lambdas copy their arguments
  // because these are gone by the time a setting runs.
  const auto levels = [](std::vector<std::pair<BallType, int>> owned) -> Setting {
    return [owned] {
      for (const auto& [kind, level] : owned) DataDynamic::BallData().GetBall(kind)->Level = level;
    };
  };
  // Puts the same set into every combo, so the verdict does not depend on which combo is in use.
  const auto equip = [](BallSet set) -> Setting {
    return [set] { DataDynamic::BallData().ListCombo.fill(set); };
  };
  const auto hold = [](std::vector<int> numbers) -> Setting {
    return [numbers] {
      for (int number : numbers) Take(number);
    };
  };
  const auto both = [](Setting first, Setting second) -> Setting {
    return [first, second] {
      first();
      second();
    };
  };
  const BallSet basics{B_0, B_0, B_0, B_0, B_0};
  struct Row {
    std::string_view name;
    Setting setting;
    bool suits;
  };
  // Many rows stand in pairs on either side of a threshold: BurnDuration is refused with B_1 at 11
  // and suits at 12. StaticRate needs just one of its two balls at 12, so 11 and 11 fail while 1
  // and 12 pass.
  const Row rows[] = {
      {"BurnDuration", levels({{B_1, 11}}), false},
      {"BurnDuration", levels({{B_1, 12}}), true},
      {"PierceDuration", levels({{B_8, 7}}), false},
      {"PierceDuration", levels({{B_8, 8}}), true},
      {"StaticRate", levels({{B_3, 11}, {B_4, 11}}), false},
      {"StaticRate", levels({{B_3, 1}, {B_4, 12}}), true},
      {"FrozenKill", equip(basics), false},
      {"FrozenKill", equip({B_0, B_3, B_0, B_0, B_0}), true},
      {"TyphoonStatic", both(equip({B_4, B_0, B_0, B_0, B_0}), levels({{B_4, 11}})), false},
      {"TyphoonStatic", both(equip({B_4, B_0, B_0, B_0, B_0}), levels({{B_4, 12}})), true},
      {"FlameDamage", [] {}, false},
      {"FlameDamage", hold({19}), true},
      {"FrozenExplode", [] {}, true},
      {"FrozenExplode", hold({33}), false},
      {"FireBallGuarantee", [] {}, true},
      {"FireBallGuarantee", hold({22}), true},
      {"FireBallGuarantee", hold({35}), false},
      {"LavaBallGuarantee", hold({76}), false},
      {"FireMissileChange", equip({B_1, B_0, B_0, B_0, B_0}), true},
      {"FireMissileChange", both(equip({B_1, B_0, B_0, B_0, B_0}), hold({71})), false},
      {"FireMissileChange", both(equip(basics), hold({70})), false},
  };
  for (const auto& [name, setting, suits] : rows) {
    // The reset comes before the setting, which it would otherwise wipe out. Balls that a row does
    // not name stay at level 1.
    Powerups().Pooling();
    DataDynamic::BallData().ResetBallToDefault();
    for (int kind = 0; kind < kBallTypeCount; ++kind) {
      DataDynamic::BallData().GetBall(static_cast<BallType>(kind))->Level = 1;
    }
    setting();
    const PowerupClass* found = FindPowerupClass(name);
    // Both assertions stop the test before a null class is dereferenced or an empty predicate is
    // called.
    ASSERT_NE(found, nullptr) << name;
    ASSERT_TRUE(found->traits.offerable) << name;
    EXPECT_EQ(found->traits.offerable(), suits) << name;
  }
}

TEST_F(Offers, AnOfferWithTooFewPowerupsLeftSaysSoAndRepeatsOne) {
  using enum PowerupType;
  PowerupCalculator& offers = DataConstants::PowerupCalculator();
  std::vector<std::string> warnings;
  const LogCapture capture([&warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  offers.PowerupInGame = {P_2, P_5, P_6};
  PowerupOffer wide;
  wide.Pool();
  EXPECT_THAT(warnings, testing::IsEmpty());
  EXPECT_THAT(wide.PowerupTypes(), testing::UnorderedElementsAre(P_2, P_5, P_6));

  // Two powerups must fill three slots. The first two slots have to differ, so P_2 and P_5 both
  // appear and the third slot repeats one of them.
  offers.PowerupInGame = {P_2, P_5};
  PowerupOffer narrow;
  narrow.Pool();
  EXPECT_THAT(warnings, testing::ElementsAre("powerupOnSelected.Count == 0"));
  const PowerupOffer::Types& slots = narrow.PowerupTypes();
  EXPECT_NE(slots[0], slots[1]);
  EXPECT_THAT(slots, testing::Each(testing::AnyOf(P_2, P_5)));
}

}  // namespace
}  // namespace vantor
