/*
 * Plays powerups through a running battle and checks what they do to the offers, the hero, the
 * balls and the enemies. A test stages enemies on the arena's board, takes powerups by number,
 * lets hits, combos, turns or waves happen and then reads the HP lost. Powerups stay active for
 * the rest of a run, so one taken early in a test still acts later in it. The tests that go home
 * or are killed midway check what is dropped and what a resume brings back.
 */
#include "battle/developer_switches.h"
#include "battle/resume/rezone_container.h"
#include "data/data_constants.h"
#include "engine/assets/document.h"
#include "engine/render/sprite.h"
#include "foundations/pools/resource_cache.h"
#include "powerups/arena.h"
#include "powerups/kinds/weapons.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/powerup_binding.h"

namespace vantor {
namespace {

using enum BallType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PowerupsTest : public Arena {
 protected:
  static PowerupCalculator& Offers() { return DataConstants::PowerupCalculator(); }
  // Refers to the live list, which changes with the next pick; a test that compares it later has
  // to copy it first.
  static const std::vector<PowerupType>& Pool() { return Offers().PowerupInGame; }

  /// As the pick does it.
  static void Pick(int number) {
    Offers().UpdateListPowerupInGame(P(number));
    Take(number);
  }

  void KillAndResume() {
    Kill();
    UntilLoaded();
    // Set on the level that loading has brought up, and before the battle starts, so that the
    // start is a resume.
    Level().loadRezone = true;
    StartWithRoundHp();
  }

  /// Takes a class that the binding leaves out, as the next of the types that no rule asks for.
  PowerupBase& TakeSpare(std::string_view name, PowerupTuning tuning = {}) {
    // Counts from the start of each test: the second spare gets 13, hence the "P13" in its info
    // text. A fifth take would make at() throw.
    const int number = kIdleTypes.at(spares++);
    ResourceCache::Load(PowerupTemplate(P(number), *FindPowerupClass(name), tuning));
    Take(number);
    return *Powerups().GetPowerupBase(P(number));
  }

 private:
  static constexpr std::array kIdleTypes = {12, 13, 14, 16};
  std::size_t spares = 0;
};

TEST_F(PowerupsTest, FireOrbsFallAtEveryFortiethComboOrEveryThirtySecondWithTheirBooster) {
  // The run carries on from case to case, so the booster's case has to come last: 14 is still held
  // then, and taking it again does nothing.
  const struct {
    std::vector<int> taken;
    std::vector<int> orbsAt;
  } kCases[] = {{{14}, {40, 80}}, {{14, 3}, {32, 64}}};
  for (const auto& [taken, orbsAt] : kCases) {
    for (const int number : taken) Take(number);
    Clear();
    Enemy& target = Stand(2, 0);
    std::vector<int> strikes;
    int lost = 0;
    for (int combo = 1; combo <= 80; ++combo) {
      ReachCombo(combo, target);
      Settle();
      // The loss is a running total, so a strike shows as growth since the combo before. Settle
      // lets an orb land before the total is read.
      if (Lost(target) > lost) strikes.push_back(combo);
      lost = Lost(target);
    }
    EXPECT_EQ(strikes, orbsAt) << taken.size() << " powerups";
  }
}

TEST_F(PowerupsTest, ThePoolGrowsWithBallsAndPicksAndNeverRepeats) {
  EXPECT_THAT(Pool(), ElementsAre(P(1), P(4), P(49), P(53), P(79)));
  Pick(79);
  EXPECT_THAT(Pool(), Not(Contains(P(2)))) << "basic balls unlock nothing";

  Level().ballHub->AddBall(B_5);
  EXPECT_THAT(Pool(), Contains(P(2)));
  EXPECT_THAT(Pool(), Not(Contains(P(60))));
  Pick(2);
  Pick(36);
  EXPECT_THAT(Pool(), testing::IsSupersetOf({P(3), P(60), P(63)}));
  EXPECT_THAT(Pool(), Not(Contains(P(61)))) << "that also needs a fire ball";

  for (BallType kind : DataConstants::PowerupData().GetPowerup(P(2))->UnlockByBall) {
    Level().ballHub->AddBall(kind);
  }
  // Picks add to the pool, so it is drained from the front instead of walked. The limit on rounds
  // ends the loop even if the pool never ran empty.
  for (int round = 0; round < kPowerupTypeCount && !Pool().empty(); ++round) {
    const PowerupType next = Pool().front();
    ASSERT_FALSE(Powerups().Holds(next)) << NameOf(next);
    // Types count from 0 and numbers from 1: the type with value 78 is picked as 79.
    Pick(static_cast<int>(next) + 1);
  }
  EXPECT_EQ(std::ssize(Powerups().PowerupOnActive()), kPowerupTypeCount - 1);
  EXPECT_FALSE(Powerups().Holds(P(107)));

  // With all of them at once, no turn hangs.
  PlayToEnd();
}

TEST_F(PowerupsTest, SlotsFavourTheKindsInPlayAndThoseJustPicked) {
  const auto share = [](BallType kind, const std::function<void()>& beforeEach) {
    int drawn = 0;
    for (int i = 0; i < 2000; ++i) {
      beforeEach();
      drawn += Offers().GetPowerupSet() == kind ? 1 : 0;
    }
    // Turns 2000 draws into percent: 1900 of them give 95.
    return drawn / 20.0;
  };
  const Document odds = Document::LoadAsset(PowerupCalculator::kFile);
  const double kindWeight = odds["kindWeight"].Int();
  // Each of the five equipped kinds also wins outright once in 101 draws.
  EXPECT_NEAR(share(B_0, [] {}), 95, 2);
  for (BallType kind : {B_1, B_2, B_3}) Level().ballHub->AddBall(kind);
  // The three added kinds share the 95 with the basic balls by weight, and the 1 is the kind's own
  // outright win. With weights of 3 and 1, say, that makes 95 * 3 / 10 + 1 = 29.5.
  EXPECT_NEAR(share(B_2, [] {}), 95 * kindWeight / (3 * kindWeight + odds["basicWeight"].Int()) + 1,
              3);
  // Pooling drops the rates raised for the draw before. Without it they would pile up over the
  // 2000 draws, and the share would climb far beyond that of three picks.
  const auto pickThrice = [] {
    Offers().Pooling();
    for (int i = 0; i < 3; ++i) Offers().UpgradeSpecialRate(B_5);
  };
  EXPECT_NEAR(share(B_5, pickThrice), 3 * odds["specialRatePerPick"].Int(), 3);
}

TEST_F(PowerupsTest, AResumeKeepsTheRulesAndRepeatsNoGift) {
  Level().ballHub->AddBall(B_5);
  for (int number : {1, 6, 12, 79, 11, 9, 10, 36, 2}) Pick(number);
  // As if the revive of 11 had been used; a resume that gave the gift again would turn this back
  // to true.
  Hero().revivaByPowerup = false;
  // Lies between the base maximum of 1000 and the 1200 that 1 brings, so a bonus judged against
  // the wrong maximum shows up below.
  Hero().RestoreHP(1100);
  const auto held = Powerups().PowerupOnActive();
  const auto pool = Pool();
  const int balls = Level().ballHub->GetBall();

  Stand(2, 2);
  Snapshot().SaveData();
  KillAndResume();
  EXPECT_EQ(Powerups().PowerupOnActive(), held);
  EXPECT_THAT(Pool(), testing::UnorderedElementsAreArray(pool));
  EXPECT_EQ(Level().ballHub->GetBall(), balls);
  EXPECT_EQ(Hero().currentHp, 1100);
  EXPECT_EQ(Hero().data.Hp, 1200);
  EXPECT_EQ(Hero().PercentDamageUp, OwnPercent(2))
      << "1100 is full only until the maximum is restored";
  EXPECT_FALSE(Hero().revivaByPowerup);
}

TEST_F(PowerupsTest, APickIsSavedAtOnceAndItsBallComesOnlyOnce) {
  Stand(2, 2);
  // Four more make X5, and the pick makes X6. After the resume, X5 would mean a lost pick and X7 a
  // ball given twice.
  Level().ballHub->AddBall(B_0, 4);
  Hero().currentHp = 640;
  for (int point = 0; point < 2; ++point) Level().playerView->Refesh();
  const int exp = Level().playerView->Exp();
  Switches().hackPowerup = true;
  Switches().powerups = {P(12), P(2), P(4)};
  Screens().popupPowerup.Open();
  ASSERT_TRUE(WaitFor([this] { return CanTap("Powerup1"); }));
  Wait(2);
  EXPECT_TRUE(Sees("X5"));
  Tap("Powerup1");
  ASSERT_TRUE(WaitFor([] { return Powerups().Holds(P(12)); }));
  EXPECT_TRUE(Sees("X6"));

  // Nothing in this test calls SaveData, so what comes back must have been saved by the pick
  // itself.
  KillAndResume();
  EXPECT_TRUE(Powerups().Holds(P(12)));
  EXPECT_TRUE(Sees("X6"));
  EXPECT_EQ(Hero().currentHp, 640);
  EXPECT_EQ(Level().playerView->Exp(), exp);
}

TEST_F(PowerupsTest, TheFreeReviveComesBeforeThePaidOne) {
  Take(11);
  // Stays on for both shots, so the second one kills too and shows what is offered once the free
  // revive is spent.
  Switches().hackKillPlayer = true;
  Stand(7, 0);
  Stand(6, 0);
  Shoot();
  ASSERT_TRUE(WaitFor([] { return Hero().Death(); }));
  ASSERT_TRUE(WaitFor([] { return !Hero().Death(); }));
  EXPECT_EQ(Hero().currentHp, 500);

  ASSERT_TRUE(ReachTurn());
  Shoot();
  EXPECT_TRUE(WaitFor([this] { return CanTap("ReviveByAds"); }));
}

TEST_F(PowerupsTest, AnEnemyKilledByTheComboOfItsOwnHitDiesOnce) {
  Take(74);
  int deaths = 0;
  Object listener;
  Bus().AddListener<EventKey::EnemyDied>(listener, [&deaths] { ++deaths; });
  // Two plain hits leave 1 HP, so the enemy can only die with what 74 adds.
  Enemy& enemy = Stand(3, 2, 2 * BaseDamage(B_0) + 1);
  Hit(enemy, B_0);
  Hit(enemy, B_0);
  Settle();
  EXPECT_EQ(deaths, 1);
}

TEST_F(PowerupsTest, NothingOutlivesItsRun) {
  for (int number : {2, 7, 9, 11, 16, 80}) Take(number);
  Take(2);
  EXPECT_EQ(Hero().PercentDamageUp, OwnPercent(2) + OwnPercent(9)) << "a second pick does nothing";

  ReturnHome();
  StartBattle();
  Clear();
  EXPECT_THAT(Powerups().PowerupOnActive(), IsEmpty());
  EXPECT_FALSE(Hero().revivaByPowerup);
  Enemy& enemy = Stand(3, 2);
  BeginTurn();
  Settle();
  EXPECT_EQ(Lost(enemy), 0);
  EXPECT_EQ(Hit(enemy, B_0), BaseDamage(B_0));

  Take(9);
  EXPECT_EQ(Hero().PercentDamageUp, OwnPercent(9)) << "the reused object starts afresh";
  // Losing the full 10 also shows that the shield of 7 has not survived.
  EXPECT_EQ(HitHero(10), 10);
}

TEST_F(PowerupsTest, HpBonusesLastExactlyAsLongAsTheirStates) {
  Take(9);
  Take(10);
  const int full = OwnPercent(9);
  const int low = OwnPercent(10);
  // From 1000 HP this passes 1000, 999, 998, 400, 399, 401 and, capped, 1000 again. The low bonus
  // therefore includes 40% exactly and ends 1 HP above it.
  for (auto [change, bonus] :
       {std::pair{0, full}, {-1, 0}, {-1, 0}, {-598, low}, {-1, low}, {2, 0}, {999, full}}) {
    Hero().AddHP(change);
    EXPECT_EQ(Hero().PercentDamageUp, bonus) << "at " << Hero().currentHp;
  }
  SetHpPercent(60);
  Take(1);
  EXPECT_EQ(Hero().currentHp, 720);
  Hero().AddHP(5000);
  EXPECT_EQ(Hero().currentHp, 1200);
  Take(64);
  // The new maximum is half of the base 1000, not of the raised 1200. The current HP is cut to it
  // and so counts as full.
  EXPECT_EQ(Hero().currentHp, 500);
  EXPECT_EQ(Hero().PercentDamageUp, full);
}

TEST_F(PowerupsTest, AHalvedMaximumEndsTheLowHpBonusAtOnce) {
  SetHpPercent(30);
  Take(10);
  ASSERT_EQ(Hero().PercentDamageUp, OwnPercent(10));
  // Only the maximum changes here, so the bonus has to be judged again without any loss or heal to
  // prompt it.
  Take(64);
  EXPECT_EQ(Hero().currentHp, 300);
  EXPECT_EQ(Hero().PercentDamageUp, 0) << "300 of 500 is not low";
}

TEST_F(PowerupsTest, TheDrillUpgradeChangesThePictureOfDrillsForItsRun) {
  const auto drillPicture = [] {
    Ball& ball = Level().ballHub->MakeBall(BallTemplate(B_8), {0, 0});
    ball.EventShoot(0);
    const Picture shown = ball.GetNode().Find("Picture")->Get<Sprite>()->GetPicture();
    // The picture is copied before the ball goes back to its pool, as the next call may get the
    // same ball.
    ball.SetPoolObject();
    return shown;
  };
  const Picture plain = drillPicture();
  Take(88);
  EXPECT_EQ(drillPicture(), Picture("balls/drill_special"));
  ReturnHome();
  StartBattle();
  EXPECT_EQ(drillPicture(), plain);
}

TEST_F(PowerupsTest, ATyphoonSpreadsOnlyWhatItsTargetHasAndNeverOntoIt) {
  for (int number : {36, 61, 62, 63}) Take(number);
  Enemy& struck = Stand(3, 2);
  const auto typhoon = [&struck] { weapon::Typhoon(struck, 1); };
  typhoon();
  EXPECT_FALSE(struck.DebuffControl().HasDebuff());

  const Enemy& other = Stand(1, 1);
  typhoon();
  EXPECT_TRUE(other.DebuffControl().IsStatic()) << "static alone comes from nothing";
  EXPECT_FALSE(other.DebuffControl().IsFrozen());

  struck.DebuffControl().SetDebuff(DebuffType::Frozen);
  // As much as an enemy's whole HP, so the blow kills and the spread has to work from a dead
  // target.
  weapon::Typhoon(struck, kSturdy);
  ASSERT_TRUE(struck.Died());
  EXPECT_TRUE(other.DebuffControl().IsFrozen()) << "a killing blow spreads too";
}

TEST_F(PowerupsTest, TheInvincibleShieldFallsAfterAHitAndReturnsFiveWavesLater) {
  SetWave(3);
  Take(7);
  std::vector<int> shieldedWaves;
  while (Wave() < 12) {
    Level().waveView->Model().NewWave();
    // Both hits must be blocked for a wave to count. The shield holds through wave 4, is gone in 5
    // and is back in 10, five waves on; the next return would lie past the loop.
    if (HitHero(10) + HitHero(10) == 0) shieldedWaves.push_back(Wave());
  }
  EXPECT_THAT(shieldedWaves, ElementsAre(4, 10));
}

TEST_F(PowerupsTest, ATyphoonThatKillsSkipsNobody) {
  Take(36);
  // With 1 HP each, these die while the typhoon goes through the enemies. A walk that lost its
  // place as they vanish would leave one standing or miss the survivor.
  for (int col = 0; col < 4; ++col) Stand(2, col, 1);
  Enemy& survivor = Stand(4, 0);
  ReachCombo(200, survivor);
  EXPECT_THAT(Level().enemyHub->AllEnemy(), ElementsAre(&survivor));
  EXPECT_GT(Lost(survivor), 0);
}

TEST_F(PowerupsTest, DeathLasersFireThroughTheCellOfTheDead) {
  TakeSpare("P27");
  TakeSpare("DeathVLaser", {.percent = 750});
  const Enemy& inRow = Stand(3, 5);
  const Enemy& inColumn = Stand(6, 2);
  Slay(Stand(3, 2));
  // One enemy shares only the row of the dead and the other only its column, so each loss belongs
  // to one laser. The column's 750 percent is rounded down to 7.
  EXPECT_EQ(Lost(inRow), 2 * DamageFactory::GetBallDamage(B_3));
  EXPECT_EQ(Lost(inColumn), 7);
}

TEST_F(PowerupsTest, SpareClassesFollowTheirTuning) {
  TakeSpare("MoreIceBall", {.quantity = 3});
  EXPECT_EQ(Level().ballHub->GetBallQuantity(B_2), 3);
  EXPECT_EQ(TakeSpare("BurnDamage", {.percent = 15}).GetInfo(), "P13: +15% Damage Debuff Burn");

  const PowerupBase& iceMissiles = TakeSpare("IceMissileChange");
  EXPECT_TRUE(iceMissiles.CanOnActive());
  Take(70);
  EXPECT_FALSE(iceMissiles.CanOnActive());

  // Asks for three drills with only two enemies standing, and the total below counts two.
  TakeSpare("DrillStart", {.quantity = 3});
  Stand(2, 1);
  Stand(4, 4);
  BeginTurn();
  Wait(1);
  EXPECT_EQ(AllLost(), 2 * 5 * Hero().data.Damage);
}

TEST_F(PowerupsTest, EveryClassOfBothFamiliesSurvivesItsEvents) {
  std::vector<PowerupClass> classes = NumberedPowerups();
  EXPECT_EQ(classes.size(), 99u);
  std::ranges::move(NamedPowerups(), std::back_inserter(classes));
  EXPECT_EQ(classes.size(), 99u + 112u);

  for (const PowerupClass& one : classes) {
    SCOPED_TRACE(one.name);
    Node& node = PowerupTemplate(P(12), one, {.percent = 200, .quantity = 2}).Instantiate();
    auto& powerup = *node.Get<PowerupBase>();
    // These powerups bypass the hub, so the test has to supply the model itself, and before Init.
    powerup.SetModel(std::make_shared<PowerupModel>());
    powerup.Init(Acquired::Picked);

    // With nobody left to strike, and then with somebody.
    for (int survivors : {0, 2}) {
      Clear();
      for (int i = 0; i < survivors; ++i) Stand(1 + i, i);
      Enemy& victim = Stand(4, 4);
      BeginTurn();
      ReachCombo(400, victim);
      // The combo may already have killed it; otherwise it is slain here, so that the events of a
      // death are raised either way.
      if (!victim.Died()) Slay(victim);
      Settle();
    }
    // Ends this powerup before the next class is tried, so that a failure belongs to the class
    // named in the trace.
    node.Destroy();
  }
}

}  // namespace
}  // namespace vantor
