/*
 * Checks each card's promise by measuring the same thing before and after the card is taken. The
 * rows of kCards feed one parameterised test, which runs the row's probe, clears the board, takes
 * the card and runs the probe again. Each row gets a fresh battle from Arena, with the hero at
 * 1000 HP. The last test holds the table against the powerup data, so that a card which can be
 * offered cannot go unmeasured.
 */
#include "data/data_constants.h"
#include "powerups/arena.h"
#include "powerups/offers/powerup_default.h"
#include "powerups/probes.h"

namespace vantor {
namespace {

using namespace probe;
using enum BallType;
using enum DebuffType;

/// What a card promises: a measurement, and its result before and after the pick.
struct Card {
  // Counts from 1, as Arena::P expects; P takes one off to get the enum value.
  int number;
  Probe measure;
  // Both results are in the probe's own unit: HP, a count, a percentage, or 0 and 1 for no and
  // yes.
  double before;
  double after;
  /// For chances, and for damage that is rounded.
  double tolerance = 0.01;
  /// A powerup that this one builds on.
  int alongWith = 0;
  /// Whether `after` grows by the powerup's own `percent`.
  bool tuned = false;
};

// None of that ball before the pick, one after it.
Card AddsBall(int number, BallType kind) { return {number, Count(kind), 0, 1}; }

// `after` is only the base here: with a `percent` of 20 the test expects 1 + 0.2 = 1.2. The
// percentage is read from the powerup's table, so retuning it needs no change in this file.
Card RaisesDamage(int number, int heroHpPercent) {
  return {.number = number,
          .measure = Damage(B_0, heroHpPercent),
          .before = 1,
          .after = 1,
          .tuned = true};
}

// Each number may appear once, since it names the test and the last test counts it. A fifth value
// is the tolerance and applies to both measurements: card 19, with 0, 20 and 9, passes with up to
// 9 before and with 11 to 29 after.
const std::vector<Card> kCards = {
    {1, MaxHp, 1000, 1200},
    RaisesDamage(2, 100),
    {.number = 3, .measure = AtCombo(32, B_1), .before = 0, .after = 2, .alongWith = 14},
    {4, FifthsOffALevel, 0, 1},
    {5, Heal, 100, 110},
    {6, HealOverFiveWaves, 0, 50},
    {7, HitOnHero, 100, 0},
    {8, HitOnHero, 100, 1},
    RaisesDamage(9, 100),
    RaisesDamage(10, 40),
    {11, FreeRevives, 0, 1},
    AddsBall(12, B_1),
    {13, PercentSpread(Burn), 0, 100},
    {14, AtCombo(40, B_1), 0, 2},
    {15, MeanDamage(B_0), 1, 1.02, 0.01},
    {16, AtTurnStart(B_1), 0, 3 * 2},
    {17, Duration(Burn), 2, 10},
    {18, Duration(Burn), 2, 3},
    {19, PercentSpread(Frozen), 0, 20, 9},
    {20, AtCombo(40, B_0), 0, 2},
    AddsBall(21, B_2),
    {22, AtTurnStart(B_2), 0, 3 * 2},
    {23, DiesAtATenth, 0, 1},
    AddsBall(24, B_3),
    {25, MeanDamage(B_3), 2, 2.25, 0.05},
    {26, AtCombo(40, B_3), 0, 2},
    {27, AtCombo(40, B_4), 0, 2},
    {28, AtTurnStart(B_3), 0, 3},
    {29, CrossedByLaser, 0, 1},
    AddsBall(30, B_4),
    {31, MeanDamage(B_4), 2, 2.25, 0.05},
    {32, FrostBlastReaches(1, 1), 0, 1},
    {33, FrostBlastReaches(0, 2), 0, 1},
    {34, Duration(Frozen), 1, 2},
    AddsBall(35, B_5),
    {36, AtCombo(200, B_5), 0, 4 * 5},
    {37, PercentOfAttacksMade(/*ranged=*/true), 100, 80, 12},
    {38, PercentOfAttacksMade(/*ranged=*/false), 100, 80, 12},
    {39, PercentDodged, 0, 10, 3},
    AddsBall(40, B_6),
    {41, TotalDamage(B_6), 4, 6},
    {42, AtCombo(2, B_6), 0, 2},
    {43, AtCombo(40, B_5, /*times=*/5), 0, 4},
    {44, PercentInflicted(B_3, Static), 0, 10, 3},
    {45, TotalDamage(B_6), 4, 5.2},
    AddsBall(46, B_7),
    {47, PercentByLava(Burn), 0, 100},
    {48, LavaAtCombo(2), 0, 1},
    {49, GearsFromADeath, 0, 1},
    {50, PercentByLava(Frozen), 0, 10, 3},
    AddsBall(51, B_8),
    {52, PercentKilled(B_16), 0, 20, 4},
    {53, Crystals, 0, 10},
    {54, AtCombo(80, B_8), 0, 5},
    {55, AtTurnStart(B_8), 0, 2 * 5},
    {56, DrillsAfterAWall, 1, 2},
    AddsBall(57, B_9),
    {58, BackstabSplash, 0, 2},
    {59, BackstabKillsFrozen, 0, 1},
    {60, PercentHeartsFromTyphoons, 0, 50, 12},
    {61, Duration(Burn, /*afterTyphoon=*/true), 2, 3},
    {62, TyphoonSpreads(Frozen), 0, 1},
    {63, TyphoonSpreads(Static), 0, 1},
    {64, PercentKilled(B_10), 5, 10, 2.4},
    AddsBall(65, B_11),
    {66, AtCombo(80, B_11), 0, 6},
    AddsBall(67, B_10),
    {68, AtTurnStart(B_11), 0, 6},
    AddsBall(69, B_12),
    {70, PercentByMissile(Burn), 0, 50, 12},
    {71, PercentByMissile(Frozen), 0, 6, 5},
    {72, PercentByMissile(Static), 0, 26, 10},
    {73, WindFromAMissile, 0, 1},
    {74, AtCombo(2, B_13), 0, 2},
    AddsBall(75, B_13),
    {76, AtTurnStart(B_13), 0, 2 * 2},
    {77, TotalDamage(B_13), 1 + 2, 2 + 4 + 4},
    AddsBall(78, B_14),
    {79, Count(B_0), 1, 3},
    {80, Damage(B_0), 1, 2},
    {81, DiesOfThreeLavas, 0, 1},
    AddsBall(82, B_15),
    {83, Damage(B_15, 40), 1, 1.4},
    {84, PercentKilled(B_15), 0, 20, 4},
    {85, Damage(B_15), 1, 8},
    AddsBall(86, B_16),
    {87, Damage(B_16, 50), 1, 1.4},
    {88, Damage(B_8), 1, 4},
    AddsBall(89, B_17),
    {90, Duration(Pierce), 2, 3},
    {91, AtCombo(2, B_17), 0, 1},
    {92, AtCombo(2, B_10), 0, 2},
    {93, AtCombo(40, B_12), 0, 200},
    {94, EnemyHeal, 100, -100},
    AddsBall(95, B_18),
    {96, TurnsWithABoon, 0, 20},
    {97, ReinforcementsInSixWaves, 3, 2},
    {98, ArcherBossShotsInFourTurns, 4, 2},
    {99, Duration(Bleed), 2, 3},
    {100, HpFromCriticals, 0, 3},
    {101, MeanDamage(B_19, Burn), 1.25, 1.37, 0.05},
    {102, MeanDamage(B_19, None, /*wounded=*/true), 1.25, 1.37, 0.05},
    AddsBall(103, B_19),
    AddsBall(104, B_20),
    {105, EnemyHeal, 100, 50},
    {106, KillsAtCombo(200), 0, 1},
    {108, Duration(Weak), 2, 3},
};

// The fixture's SetUp runs anew for each row, so no card is still held from the row before.
class CardTest : public Arena, public testing::WithParamInterface<Card> {};

TEST_P(CardTest, DoesWhatItSays) {
  const Card& card = GetParam();
  // Puts the card's description into the failure message, where the test's name gives only its
  // number.
  SCOPED_TRACE(DataConstants::PowerupData().GetDes(P(card.number)));
  // Taken before the first measurement, so that the difference is the card's own doing. Card 3
  // needs 14: with 14 alone a combo of 32 yields nothing, with both it yields 2.
  if (card.alongWith != 0) Take(card.alongWith);
  EXPECT_NEAR(card.measure(*this), card.before, card.tolerance);

  // The first measurement leaves enemies and balls behind, and the second one stands its own on
  // the same cells. What `alongWith` gave has to outlast this.
  Clear();
  Take(card.number);
  // Read after the pick, as OwnPercent asks for a held powerup. Dividing by 100.0 keeps the
  // fraction, which integer division would drop.
  const double bonus = card.tuned ? OwnPercent(card.number) / 100.0 : 0;
  EXPECT_NEAR(card.measure(*this), card.after + bonus, card.tolerance);
}

// Names each case after its card, such as P_42, so that one card can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Catalogue, CardTest, testing::ValuesIn(kCards),
                         [](const auto& row) { return fmt::format("P_{}", row.param.number); });

// Catches a new card without a row, a row given twice, and a row for a card that is withheld.
TEST_F(Arena, EveryCardThatCanBeOfferedIsMeasured) {
  for (const PowerupContainer& entry : DataConstants::PowerupData().Powerup) {
    // A card whose only unlocking ball is NullBall must have no row. The table skips 107, which
    // passes only if the data withholds that card or has none of that number.
    const bool withheld = entry.UnlockByBall == std::vector{NullBall};
    EXPECT_EQ(std::ranges::count(kCards, entry.Id(), &Card::number), withheld ? 0 : 1) << entry.Des;
  }
}

}  // namespace
}  // namespace vantor
