/*
 * Checks what a hit does to an enemy: the HP it costs, the debuffs it leaves, the kills it causes
 * and the pushes it sets off, along with the rules for HP and for choosing targets. SetUp starts
 * one empty battle, and powerups are switched on in its model or through the hub, so they last
 * until the end of the test and later steps build on earlier ones. Loss measures a single hit, and
 * Ticks measures what whole turns take.
 */
#include "board/balls/ball_hub.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy_fixture.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class HitsTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    StartEmptyBattle();
  }

  static PowerupModel& Powerups() { return Level().powerupHub->Model(); }
  static int Loss(const Ref<Enemy>& enemy, int damage, bool DamageBall::*flag = nullptr) {
    const int before = Hp(enemy);
    Hit(enemy, damage, flag);
    return before - Hp(enemy);
  }
  /// The HP that it loses in each of the next turns.
  std::vector<int> Ticks(const Ref<Enemy>& enemy, int turns) {
    std::vector<int> losses;
    // `before` is read again after each turn, so an entry holds the loss of that turn alone and
    // not the hit that came earlier.
    for (int before = Hp(enemy); std::ssize(losses) < turns; before = Hp(enemy)) {
      PassTurn();
      losses.push_back(before - Hp(enemy));
    }
    return losses;
  }
};

TEST_F(HitsTest, HpFollowsTheZoneAndItsCurveAndNeverOverflows) {
  const float zoneHp = 20 * DataConstants::ZoneData().GetZone(4).ZoneMultiply;
  const std::vector<int>& curve = DataConstants::ZoneData().ZoneInfo[0].Values;
  // HP is the base times the zone's factor times the sum of the curve up to the wave, here its
  // first three values. Wave 0 counts as the first, waves past 40 as the fortieth, and a product
  // too big for an int stops at INT_MAX. The margin of 1 is for rounding.
  EXPECT_NEAR(EnemyModel::HpCaculater(4, 3, 20), zoneHp * (curve[0] + curve[1] + curve[2]), 1);
  EXPECT_NEAR(EnemyModel::HpCaculater(4, 0, 20), zoneHp * curve[0], 1);
  EXPECT_EQ(EnemyModel::HpCaculater(4, 999, 20), EnemyModel::HpCaculater(4, 40, 20));
  EXPECT_EQ(EnemyModel::HpCaculater(4, 40, INT_MAX), INT_MAX);
}

TEST_F(HitsTest, PierceStacksAndACriticalHitTakesBothItsNumbers) {
  const Ref<Enemy> enemy = Place(U_1, 1, 0);
  EXPECT_EQ(Loss(enemy, 100, &DamageBall::DebuffPierce), 100);
  // The same 100 costs more with pierce on the unit: 150, then 175. After two turns it has worn
  // off, so the next pierce hit takes 100 again and a plain one after it 125.
  EXPECT_EQ(Loss(enemy, 100, &DamageBall::DebuffPierce), 150);
  EXPECT_EQ(Loss(enemy, 100), 175);
  Ticks(enemy, 2);
  EXPECT_EQ(Loss(enemy, 100, &DamageBall::DebuffPierce), 100);
  EXPECT_EQ(Loss(enemy, 100), 125);

  // Above 100, so that the hit is critical for certain; it then costs 150.
  Powerups().data.PercentCrit = 101;
  EXPECT_EQ(Loss(Place(U_1, 1, 1), 100), 150);
}

TEST_F(HitsTest, OutrightKillsAreFinalAndSpareBosses) {
  Powerups().UltraFrozen = true;
  const Ref<Enemy> boss = Place(Boss_2, 3, 0, 100);
  // The boss is left with 10 of 100 HP, and neither the head shot nor the frost powerup finishes
  // it.
  EXPECT_EQ(Loss(boss, 90, &DamageBall::HeadShot), 90);

  const Ref<Enemy> shot = Place(U_1, 1, 0, 100);
  const Ref<Enemy> shattered = Place(U_1, 1, 1, 100);
  Hit(shot, 1, &DamageBall::HeadShot);
  // A hit of 84 leaves 16 of 100 HP and the unit lives. One more point brings it to 15, where the
  // powerup takes the rest, so the loss is 16.
  EXPECT_EQ(Loss(shattered, 84), 84);
  EXPECT_EQ(Loss(shattered, 1), 16);
  // The unit is already dead, so a further blow must not report a kill; the count of deaths stays
  // at 2.
  shot->TakeDamage(DamageBall(1000), nullptr, [](Enemy&) { FAIL() << "killed twice"; });
  Wait(0.1f);
  EXPECT_EQ(deaths, 2);
  EXPECT_THAT(Kinds(), ElementsAre(Boss_2));
}

TEST_F(HitsTest, AHitWhoseComboKillsDoesNotKillAgain) {
  const Ref<Enemy> enemy = Place(U_1, 1, 0, 100);
  // This listener hits the enemy again while the first blow is still being worked out. The inner
  // hit kills, and the outer one must notice that and not call its own kill callback.
  Bus().AddListener<EventKey::EnemyTakeCombo>(ear, [&] { Hit(enemy, 100); });
  enemy->TakeDamage(DamageBall(100), nullptr, [](Enemy&) { FAIL() << "killed twice"; });
  EXPECT_TRUE(enemy->Died());
}

TEST_F(HitsTest, BurnAndBleedTickAtEachWaveUntilTheyRunOut) {
  const int burn = DamageFactory::GetBallDamage(BallType::B_1);
  const auto afflicted = [this](bool DamageBall::*flag) {
    ClearBoard();
    const Ref<Enemy> enemy = Place(U_1, 1, 0);
    Hit(enemy, 1, flag);
    return enemy;
  };
  EXPECT_THAT(Ticks(afflicted(&DamageBall::DebuffBurn), 3), ElementsAre(burn, burn, 0));

  const int bleed = 4 * DamageFactory::GetDamage(DamageType::Physic);
  EXPECT_THAT(Ticks(afflicted(&DamageBall::DebuffBleed), 3), ElementsAre(bleed, bleed, 0));

  const Ref<Enemy> fanned = afflicted(&DamageBall::DebuffBurn);
  // Lengthens the burn by one turn, from two to three. UltraBurn below keeps it going through all
  // five turns watched.
  fanned->DebuffControl().ActiveTyphoonBurn(true);
  EXPECT_THAT(Ticks(fanned, 4), ElementsAre(burn, burn, burn, 0));

  Powerups().UltraBurn = true;
  EXPECT_THAT(Ticks(afflicted(&DamageBall::DebuffBurn), 5), testing::Each(burn));
}

TEST_F(HitsTest, AnArmedFreezeBurstsAsAPlusOrWithItsPowerupsAsAWiderStar) {
  const auto burst = [this] {
    ClearBoard();
    const Ref<Enemy> centre = Place(U_1, 3, 2);
    // One unit beside the centre, one diagonal to it and one two columns away, in the order of the
    // expected losses.
    const Ref<Enemy> around[] = {Place(U_1, 3, 3), Place(U_1, 2, 1), Place(U_1, 3, 0)};
    // All four are frozen, so that they hold their cells until the frost ends and the centre
    // bursts.
    for (Enemy* enemy : Hub().AllEnemy()) enemy->DebuffControl().SetDebuff(DebuffType::Frozen);
    centre->DebuffControl().DealDamageShapePlusOnDeactive(70);
    PassTurn();
    Wait(1);
    std::vector<int> losses;
    for (const Ref<Enemy>& enemy : around) losses.push_back(kSturdyHp - Hp(enemy));
    return losses;
  };
  EXPECT_THAT(burst(), ElementsAre(70, 0, 0));
  // Adds the diagonal cell to the plus. P_33 then comes on top of it and adds the cell two columns
  // away.
  Level().powerupHub->Active(PowerupType::P_32, false);
  EXPECT_THAT(burst(), ElementsAre(70, 70, 0));
  Level().powerupHub->Active(PowerupType::P_33, false);
  EXPECT_THAT(burst(), ElementsAre(70, 70, 70));
}

TEST_F(HitsTest, PowerupsHalveAHealOrTurnItIntoAHit) {
  const Ref<Enemy> enemy = Place(U_1, 1, 0, 100);
  Hit(enemy, 50);
  Powerups().P105Active = true;
  enemy->AddHp(10);
  // Half of the 10 is added to 50. With the second powerup the heal becomes a hit of the full 10,
  // not halved: 55 - 10 = 45.
  EXPECT_EQ(Hp(enemy), 55);
  Powerups().P94Active = true;
  enemy->AddHp(10);
  EXPECT_EQ(Hp(enemy), 45);
}

TEST_F(HitsTest, RageAndWeaknessChangeABlow) {
  const Ref<Enemy> boar = Place(U_11, 1, 0, 100, 40);
  Hit(boar, 50);
  // At exactly half its HP the boar still deals 40. The next point takes it below half, and even
  // weakened it then deals 120.
  EXPECT_EQ(boar->GetDamage(), 40);
  Hit(boar, 1, &DamageBall::DebuffWeak);
  EXPECT_EQ(boar->GetDamage(), 120);
}

TEST_F(HitsTest, APushMovesAUnitOnceAndLeavesBossesAndTheFrozen) {
  const Ref<Enemy> unit = Place(U_1, 5, 0);
  // Blocks the way: a push of 3 from row 5 ends in row 4, below this unit. The push is used up all
  // the same.
  Place(U_1, 3, 0);
  unit->Control().SetOnPushUp(3);
  Hit(unit, 1);
  Wait(0.5f);
  EXPECT_EQ(unit->Position(), Cell(4, 0).Position());
  EXPECT_FALSE(unit->Control().OnPushUp());

  const Ref<Enemy> boss = Place(Boss_4, 2, 2);
  const Ref<Enemy> frozen = Place(U_1, 5, 2);
  const Ref<Enemy> last = Place(U_1, 7, 2);
  Hit(frozen, 1, &DamageBall::DebuffFrozen);
  // Pushes column 2 up by one row. The unit in row 7 goes to 6, while the boss and the frozen one
  // keep rows 2 and 5 and hold no push for later.
  EnemyHub::PushEnemyColum(2, 1);
  Level().ballHub->SetPushColum(true);
  Hit(last, 1);
  Wait(0.5f);
  EXPECT_THAT((std::array{boss->girdNote->row, frozen->girdNote->row, last->girdNote->row}),
              ElementsAre(2, 5, 6));
  EXPECT_FALSE(boss->Control().OnPushUp() || frozen->Control().OnPushUp());
  EXPECT_FALSE(Level().ballHub->pushColum);
}

TEST_F(HitsTest, TargetsAreChosenByTheirRules) {
  const auto wounded = [this](int row, int col, int full, int left) {
    const Ref<Enemy> enemy = Place(U_1, row, col, full);
    Hit(enemy, full - left);
    return enemy.Get();
  };
  Enemy* fifth = wounded(5, 0, 1000, 200);
  EXPECT_THAT(Hub().EnemysLowHp(), testing::IsEmpty());
  // The enemy passed in is left out of the draw, so with no other on the board the result is null.
  EXPECT_EQ(Hub().RandomEnemy(fifth), nullptr);
  Enemy* third = wounded(5, 1, 100, 30);
  Enemy* small = wounded(2, 1, 75, 30);

  // Both wounded units have 30 HP left, and the tie goes to the one placed first.
  EXPECT_EQ(Hub().EnemyLowHp(), third);
  EXPECT_EQ(Hub().ELowPercentHp(), small);
  EXPECT_THAT(Hub().EnemiesLowHPInRow(3), ElementsAre(fifth, small, third));
  // The result has as many entries as asked for, filled up with null, so callers have to check
  // them.
  EXPECT_THAT(Hub().EnemiesLowHPInCol(3), ElementsAre(fifth, third, nullptr));
  // A square of one cell round the corner is cut to the four cells on the board, listed column by
  // column.
  EXPECT_THAT(EnemyHub::GetNotesOnSquare(Cell(0, 0), 1),
              ElementsAre(&Cell(0, 0), &Cell(1, 0), &Cell(0, 1), &Cell(1, 1)));
}

}  // namespace
}  // namespace vantor
