/*
 * Checks powerup classes by name, with the tuning given in each test: added balls, guaranteed
 * picks, raised chances, and strikes at combos, deaths and turn starts. Each take drops the
 * powerups held so far and binds the class to an unused type, so one class acts at a time. Balls
 * and chances gained earlier stay, and tests read them afresh before each take. Strikes are
 * measured by the HP that enemies lose.
 */
#include "battle/screens/picks/popup_ball.h"
#include "foundations/pools/resource_cache.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/arena.h"
#include "powerups/kinds/powerup_class.h"
#include "powerups/powerup_binding.h"

namespace vantor {
namespace {

using enum BallType;

/// Classes that no type of the catalogue carries, each put on a type that nothing else uses.
class SpareClasses : public Arena {
 protected:
  /// Types from here on carry the spares, a fresh one for each take: a pooled powerup keeps the
  /// class that it was made with.
  static constexpr int kFirstSpareNumber = 20;

  // The base has to set up first, since Clear needs a running battle to empty.
  void SetUp() override {
    Arena::SetUp();
    Clear();
  }

  void TakeSpare(std::string_view name, PowerupTuning tuning = {}) {
    const int number = nextNumber++;
    // Without this, the spares taken before would act as well: three lasers after an earlier one
    // would cost 4 HP instead of 3.
    Powerups().Pooling();
    const PowerupClass* carried = FindPowerupClass(name);
    // Leaves only this function, before the null pointer is used; the calling test goes on. ASSERT
    // also requires that the function return nothing.
    ASSERT_NE(carried, nullptr) << name;
    ResourceCache::Load(PowerupTemplate(P(number), *carried, tuning));
    Take(number);
  }

 private:
  // Begins anew with each test. The longest one takes ten classes twice and so uses 20 to 39.
  int nextNumber = kFirstSpareNumber;
};

TEST_F(SpareClasses, AddBallClassesAddTheirKindByTheQuantity) {
  const std::pair<std::string_view, BallType> classes[] = {
      {"MoreFireBall", B_1},     {"MoreIceBall", B_2},   {"MoreHLaserBall", B_3},
      {"MoreVLaserBall", B_4},   {"MoreWindBall", B_5},  {"MoreMissileBall", B_6},
      {"MoreLavaBall", B_7},     {"MoreDrillBall", B_8}, {"MoreBackstabBall", B_9},
      {"MoreHeadshotBall", B_10}};
  for (const auto& [name, kind] : classes) {
    for (int quantity : {1, 4}) {
      // Read anew each time, because the balls of earlier takes remain: from none, quantities of 1
      // and then 4 lead to 5.
      const int before = Level().ballHub->GetBallQuantity(kind);
      const int others = Level().ballHub->GetBall() - before;
      TakeSpare(name, {.quantity = quantity});
      EXPECT_EQ(Level().ballHub->GetBallQuantity(kind), before + quantity) << name;
      EXPECT_EQ(Level().ballHub->GetBall() - Level().ballHub->GetBallQuantity(kind), others)
          << name;
    }
  }
}

TEST_F(SpareClasses, GuaranteesBringTheirKindToTheNextThreeBallPicks) {
  const std::pair<std::string_view, BallType> classes[] = {
      {"FireBallGuarantee", B_1},   {"IceBallGuarantee", B_2},  {"HLaserBallGuarantee", B_3},
      {"VLaserBallGuarantee", B_4}, {"WindBallGuarantee", B_5}, {"MissileBallGuarantee", B_6},
      {"LavaBallGuarantee", B_7}};
  const BallSet equipped{B_1, B_2, B_3, B_4, B_5};
  for (const auto& [name, kind] : classes) {
    BallSet set = equipped;
    // The kind has to be in the set to be drawn. B_6 and B_7 are not among the five equipped, so
    // they replace the last: B_6 gives B_1, B_2, B_3, B_4, B_6.
    set.back() = kind == B_6 || kind == B_7 ? kind : B_5;
    TakeSpare(name);
    PopupBallControl& pick = Screens().popupBall->Control();
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(pick.Draw(set), kind) << name << " " << draw;
    // The fourth draw is the usual one again: over many, the other kinds come up too.
    bool another = false;
    // Stops at the first other kind. Fifty draws make it very unlikely that chance alone repeats
    // the same one.
    for (int draw = 0; draw < 50 && !another; ++draw) another = pick.Draw(set) != kind;
    EXPECT_TRUE(another) << name;
  }
}

TEST_F(SpareClasses, GrantsRaiseTheRunsChancesOrLowerTheHeroesLimit) {
  PowerUpDataOnActive& run = Powerups().Model().data;
  const int burn = run.PercentDebuffBurn;
  TakeSpare("Burn", {.percent = 15});
  EXPECT_EQ(run.PercentDebuffBurn, burn + 15);
  const int frozen = run.PercentDebuffFrozen;
  // Taken without tuning, so the 5 is the class's own default.
  TakeSpare("FrozenRate");
  EXPECT_EQ(run.PercentDebuffFrozen, frozen + 5);

  PlayerModel& hero = Hero();
  // Starts with full HP, so that the lower limit has to pull the current HP down too. From 1000,
  // say, both end at 800.
  hero.currentHp = hero.HPLimited = hero.data.Hp;
  TakeSpare("HeadshotRate");
  EXPECT_EQ(hero.HPLimited, hero.data.Hp - hero.data.Hp * 20 / 100);
  EXPECT_EQ(hero.currentHp, hero.HPLimited);
}

TEST_F(SpareClasses, ComboTriggersStrikeAtEachMarkWithTheirOwnDamage) {
  // The loss is the percentage of a damage of 1, rounded down: 250 gives 2 and 99 gives 0. Two
  // marks at 250 give 4, as each strike is rounded by itself.
  struct Row {
    std::string_view name;
    PowerupTuning tuning;
    std::vector<int> combos;
    int lost;
  };
  // Four enemies in different rows and columns; the weakest is struck, or the last one hit.
  const Row rows[] = {
      {"FireOrbCombo", {.percent = 250}, {39}, 0},     {"FireOrbCombo", {.percent = 250}, {40}, 2},
      {"FireOrbCombo", {.percent = 250}, {40, 80}, 4}, {"FireOrbCombo", {.percent = 99}, {40}, 0},
      {"IceSpikeCombo", {.percent = 300}, {40}, 3},    {"MissileCombo", {.percent = 700}, {4}, 0},
      {"MissileCombo", {.percent = 700}, {5}, 7},      {"HLaserCombo", {.percent = 500}, {40}, 5},
      {"VLaserCombo", {.percent = 500}, {40}, 5},
  };
  for (const auto& [name, tuning, combos, lost] : rows) {
    Clear();
    TakeSpare(name, tuning);
    Stand(1, 5);
    Stand(6, 1);
    Stand(5, 4);
    // Loss is counted from the HP an enemy is stood with, so starting 1 lower makes it the weakest
    // without adding to the total.
    Enemy& weakest = Stand(2, 0, kSturdy - 1);
    for (int combo : combos) ReachCombo(combo, weakest);
    Settle();
    EXPECT_EQ(AllLost(), lost) << name << " " << tuning.percent << " at " << combos.back();
    // Together with the equal total above, this shows that nobody else was hit.
    EXPECT_EQ(Lost(weakest), lost) << name;
  }
}

TEST_F(SpareClasses, DeathTriggersStrikeTheWeakestSurvivorOrChargeTheTyphoon) {
  struct Row {
    std::string_view name;
    PowerupTuning tuning;
    int lost;
  };
  const Row rows[] = {{"DeathFireOrb", {.percent = 250}, 2},
                      {"DeathIceSpike", {.percent = 399}, 3},
                      {"DeathMissile", {.percent = 600}, 6}};
  for (const auto& [name, tuning, lost] : rows) {
    Clear();
    TakeSpare(name, tuning);
    Stand(1, 5);
    Enemy& weakest = Stand(5, 4, kSturdy - 1);
    Slay(Stand(3, 2));
    Settle();
    // The total leaves out the slain enemy, so it is the loss of the two still standing.
    EXPECT_EQ(AllLost(), lost) << name;
    EXPECT_EQ(Lost(weakest), lost) << name;
  }
  // Without a survivor, nothing falls.
  Clear();
  TakeSpare("DeathFireOrb", {.percent = 250});
  Slay(Stand(3, 2));
  // There is nothing to compare here; the test only has to get through a strike without a target.
  Settle();

  // Each death charges the typhoon by 5; at 50 it sweeps everyone for 1 and starts again.
  Clear();
  TakeSpare("DeathTyphoon");
  // Two deaths short of the mark: the first leads to 45 and costs nobody anything, the second
  // reaches 50 and sets off the sweep.
  Level().ballHub->typhoonCount = 40;
  Stand(1, 5);
  Slay(Stand(3, 2));
  Settle();
  EXPECT_EQ(Level().ballHub->typhoonCount, 45);
  EXPECT_EQ(AllLost(), 0);
  Slay(Stand(3, 2));
  Settle();
  EXPECT_EQ(Level().ballHub->typhoonCount, 0);
  EXPECT_EQ(AllLost(), 1);
}

TEST_F(SpareClasses, TurnStartLasersCrossTheMostWoundedFirstInSoManyRowsOrColumns) {
  struct Row {
    std::string_view name;
    int quantity;
    int lost;
  };
  // Rows 1, 2, 5, 6 and columns 0, 1, 4, 5: one beam meets only its own enemy; a laser deals 1.
  for (const auto& [name, quantity, lost] :
       {Row{"HLaserStart", 1, 1}, Row{"HLaserStart", 3, 3}, Row{"VLaserStart", 2, 2}}) {
    Clear();
    TakeSpare(name, {.quantity = quantity});
    Stand(1, 5);
    Stand(6, 1);
    Stand(5, 4);
    Enemy& wounded = Stand(2, 0);
    constexpr int kWound = kSturdy / 2;
    // Taken off after standing, so unlike a lower starting HP it counts as lost and appears in
    // both sums below.
    wounded.Model().data.Hp -= kWound;
    BeginTurn();
    Settle();
    EXPECT_EQ(AllLost(), kWound + lost) << name << " " << quantity;
    // Just 1 beyond the wound: the first laser goes to this enemy, and further ones take other
    // rows or columns instead of crossing it again.
    EXPECT_EQ(Lost(wounded), kWound + 1) << name;
  }
}

}  // namespace
}  // namespace vantor
