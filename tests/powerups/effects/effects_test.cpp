/*
 * Checks that effects hit what they should and always come to an end, since a hub that stays busy
 * would hold up the battle. Tables of strikes are run through shared checks: with no target, with
 * their tweens killed, and with a target that is reused in flight. The remaining tests cover
 * drills, meteors, bursts and the shine of an item. Place and Lost belong together, as Lost counts
 * from the HP that Place gives.
 */
#include "board/cells/gird_view.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/falling_strikes.h"
#include "powerups/effects/hero_effects.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_event_close.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

// Far above what these strikes deal, so that an enemy normally survives and its loss can be read.
constexpr int kHp = 100000;
constexpr int kDamage = 50;

VfxHub& Effects() { return *Level().vfxHub; }

// A plain function pointer keeps the tables constexpr; lambdas fit as long as they capture
// nothing.
struct Strike {
  const char* name;
  void (*start)(Enemy* target);
};

// The kind is a template argument because a plain function pointer has no room to carry it.
template <Vfx kKind>
void DropOrb(Enemy* target) {
  Effects().GetVfx<OrbStrike>(kKind).StartAnim(target, kDamage, false);
}

/// These reach their target a moment after their start.
constexpr Strike kTravelling[] = {
    {"fire orb", DropOrb<Vfx::FireOrb>},
    {"headshot", DropOrb<Vfx::HeadShotBall>},
    {"black hole", DropOrb<Vfx::BlackHoldBall>},
    {"gamble", DropOrb<Vfx::GambleBall>},
    {"skull", [](Enemy* e) { Effects().GetVfx<Skull>(Vfx::Skull).StartAnim(e); }},
    {"spike", [](Enemy* e) { Effects().GetVfx<IceBall>(Vfx::IceCombo).StartAnim(e, kDamage); }},
    {"icicle",
     [](Enemy* e) {
       Effects().GetVfx<IcePowerup>(Vfx::IcePowerup).StartAnim(e, DamageBall(kDamage));
     }},
    {"shuriken", [](Enemy* e) { Effects().GetVfx<ShurikenVFX>(Vfx::Shuriken).StartAnim(e, e); }},
};

// Kept apart because they strike at their start: there is no flight during which the target could
// be reused.
constexpr Strike kInstant[] = {
    {"bolt",
     [](Enemy* e) { Effects().GetVfx<Lightning>(Vfx::Lightning).StartAnim(e, kDamage, false); }},
    {"typhoon", [](Enemy* e) { Effects().GetVfx<Wind>(Vfx::Wind).StartAnim(e, kDamage, 0); }},
};

class EffectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartBattle();
    // Sends the wave's own enemies away, so that cells are free and strikes meet only those that a
    // test places.
    for (Enemy* enemy : Level().enemyHub->AllEnemy()) enemy->ReturnToPool();
  }

  static GirdNote& Cell(int row, int col) { return *Level().gird->GetGirdById(row, col); }

  Enemy& Place(int row, int col) {
    Enemy& enemy = Level().enemyHub->SpawnEnemy(EnemyDefine::U_1, Cell(row, col), kHp);
    WaitFor([&enemy] { return enemy.Model().initCompleted; });
    return enemy;
  }

  static int Lost(const Enemy& enemy) { return kHp - enemy.Model().data.Hp; }

  bool Ends() {
    return WaitFor([] { return !Effects().IsBusy(); }, 2);
  }

  // A start without a target must leave the hub idle. With one, the strike must hit and finish
  // although its tweens are gone.
  void ExpectHitAndEnd(const Strike& strike) {
    SCOPED_TRACE(strike.name);
    strike.start(nullptr);
    EXPECT_FALSE(Effects().IsBusy());

    Enemy& enemy = Place(3, 2);
    strike.start(&enemy);
    // Comes right after the start, before the strike has had any time to travel.
    Tween::KillAll();
    EXPECT_TRUE(Ends());
    // A strike may kill outright, so either outcome counts as a hit.
    EXPECT_TRUE(Lost(enemy) > 0 || enemy.Died());
    // Frees cell (3, 2) for the next strike in the table.
    enemy.ReturnToPool();
  }
};

TEST_F(EffectsTest, EveryStrikeHitsAndEndsEvenWithoutItsTweens) {
  for (const Strike& strike : kTravelling) ExpectHitAndEnd(strike);
  for (const Strike& strike : kInstant) ExpectHitAndEnd(strike);
}

// The same Enemy object begins a new life in mid-flight. The strike must notice that its target is
// gone, spare the newcomer and still end.
TEST_F(EffectsTest, AStrikeSparesATargetThatIsReusedOnTheWay) {
  for (const Strike& strike : kTravelling) {
    SCOPED_TRACE(strike.name);
    Enemy& enemy = Place(3, 2);
    strike.start(&enemy);
    // As its pool does between two lives.
    enemy.GetNode().BeginNewLife();
    EXPECT_TRUE(Ends());
    EXPECT_EQ(Lost(enemy), 0);
    enemy.ReturnToPool();
  }
}

TEST_F(EffectsTest, DrillsReachTheLastCellAndMeteorsLeaveLava) {
  Enemy& corner = Place(0, 5);
  Effects().GetVfx<DrillHorizontal>(Vfx::VfxDrilHorizontal).StartAnim(1);
  Effects().GetVfx<DrillVertical>(Vfx::VfxDrilVertical).StartAnim(10);
  Effects().GetVfx<Meteorite>(Vfx::Meteorite).StartAnim(&Cell(0, 5), 100);
  Effects().GetVfx<Meteorite>(Vfx::Meteorite).StartAnim(&Cell(4, 3), 100);
  EXPECT_TRUE(Ends());
  // The damages 1, 10 and 100 show who hit: 111 means each of the three once, while 101 would mean
  // that the vertical drill missed.
  EXPECT_EQ(Lost(corner), 111);
  // No lava is left on the cell where the meteor met an enemy, only on the empty one.
  EXPECT_TRUE(Cell(0, 5).noteVFXes.empty());
  EXPECT_EQ(Cell(4, 3).noteVFXes.size(), 1u);
}

// Goes through every kind up to Count, so a newly added one is covered too.
TEST_F(EffectsTest, EveryBurstEndsByItselfOrWithItsBearer) {
  for (int kind = 0; kind < static_cast<int>(Vfx::Count); ++kind) {
    Node& effect = Effects().GetVfx(static_cast<Vfx>(kind));
    // Kinds without AutoDespawnVfx do not end by themselves. They are put back by hand, so that
    // only the others can keep the hub busy.
    if (!effect.Get<AutoDespawnVfx>()) Recycle(effect);
  }
  EXPECT_TRUE(Ends());

  Enemy& enemy = Place(3, 2);
  Effects().SpawnVFXInEnemy(enemy, Vfx::BloodHit);
  enemy.ReturnToPool();
  Step();
  // A burst left on the enemy would come back with it when the pool hands it out again.
  EXPECT_EQ(enemy.GetNode().GetInChildren<AutoDespawnVfx>(), nullptr);
}

TEST_F(EffectsTest, AGotItemShinesJustBelowTheHeroForAWhile) {
  // The hub has to be idle at first, or the busy check after 1.5 s could be met by some other
  // effect.
  ASSERT_FALSE(Effects().IsBusy());
  PowerupEventClose::EventGetItem();
  const GetItem* shine = Effects().GetNode().GetInChildren<GetItem>();
  ASSERT_NE(shine, nullptr);
  const Vec2 hero = Level().playerView->Position();
  EXPECT_NEAR(shine->GetNode().Position().x, hero.x, 1e-4f);
  EXPECT_LT(shine->GetNode().Position().y, hero.y);
  Wait(1.5f);
  EXPECT_TRUE(Effects().IsBusy());
  EXPECT_TRUE(Ends());
}

}  // namespace
}  // namespace vantor
