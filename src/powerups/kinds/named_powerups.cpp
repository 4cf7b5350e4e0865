/*
 * Builds the table of powerups that go by a descriptive name, pairing each name with a shape and,
 * where needed, a condition and a read-out. The small functions before the table are the changes
 * and texts that its rows refer to. They are handed over as callbacks, so they look up the hero
 * and the level when a powerup acts or is described, not when the table is made. FindPowerupClass
 * keeps the finished table for the rest of the program, so a row must not hold a pointer into a
 * particular level.
 */
#include <fmt/format.h>

#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/kinds/attacks.h"
#include "powerups/kinds/availability.h"
#include "powerups/kinds/grants.h"
#include "powerups/kinds/hero_powerups.h"

namespace vantor {
namespace {

using enum BallType;
using Type = PowerupType;
using Percent = PowerUpDataOnActive;

constexpr int kShieldPercent = 20;
constexpr int kCritPoints = 5;
constexpr int kCrystals = 10;
// Goes to LimitOnHP with its sign; the other amounts here are positive.
constexpr int kHeadshotHpLimitPercent = -20;
/// For `Raise`: the points are the powerup's own `percent`.
constexpr std::nullopt_t kOwnPercent = std::nullopt;

// Needs a level with a player view, so call it from a callback and not while the table is being
// built. It looks the model up at each call, and so keeps nothing from an earlier level.
PlayerModel& Hero() { return Level().playerView->Model(); }

// Writes the same percentage to two places, the run's total and the hero's damage, and a change to
// one must keep the other in step. Being a Grant, it runs again in a resumed run, and so relies on
// the snapshot holding neither addition.
void RaiseDamage(const PowerupBase& self) {
  self.Model().data.PercentDamage += self.Tuning().percent;
  Hero().AddDamage(self.Tuning().percent);
}

// Takes no powerup, unlike the functions after it, because Switch wants a callback without
// arguments while Grant passes the powerup.
void ShowComboBadge() { Screens().uiGamePlay->ActiveImgP3(true); }
void ShowExpBadge(const PowerupBase&) { Screens().uiGamePlay->ActiveImgP4(true); }
void GiveShield(const PowerupBase&) { Hero().AddShield(kShieldPercent); }
void GiveCrystals(const PowerupBase&) { Level().itemHub->Cristal().AddQuantity(kCrystals); }
void LowerHpLimit(const PowerupBase&) { Hero().LimitOnHP(kHeadshotHpLimitPercent); }

// The developer's read-outs.

int ShareOfDamage(int percent) { return DamageFactory::Percent(Hero().data.DamageBase, percent); }

std::string DamageUpInfo(const PowerupBase& self) {
  const int percent = self.Tuning().percent;
  return fmt::format("+{}% Damage: {} + {}", percent, Hero().data.DamageBase,
                     ShareOfDamage(percent));
}

std::string FullHpInfo(const PowerupBase& self) {
  const int percent = self.Tuning().percent;
  return fmt::format("+{}% On Full HP {}", self.Stack() * percent, ShareOfDamage(percent));
}

std::string ShieldInfo(const PowerupBase&) {
  return fmt::format("+10% Shield/MaxHp Shield {}", Hero().data.Hp / 10);
}

std::string CritInfo(const PowerupBase&) {
  return fmt::format("+{}% Cit Percent: Damage Crit : {} + {}", kCritPoints, Hero().data.DamageBase,
                     ShareOfDamage(50));
}

// Keeps the text as a view and not as a copy, so the text has to outlive the table; the string
// literals passed below do, but a temporary string would not. The percentage is read when the text
// is asked for: with a percent of 30, the Recovery row gives "+30% All Hp Recover".
auto PercentInfo(std::string_view of) {
  return
      [of](const PowerupBase& self) { return fmt::format("+{}% {}", self.Tuning().percent, of); };
}

// Puts the stack before the text, so DeathHLaser with a stack of 3 gives "3 HLaser". The text must
// outlive the table here too.
auto StackInfo(std::string_view of) {
  return [of](const PowerupBase& self) { return fmt::format("{} {}", self.Stack(), of); };
}

// A combo's subject is the enemy of the hit before, which may have left the board by the time the
// mark is reached. The check is therefore the outermost wrapper and covers the flash as well as
// the beam; inside Flashed, it would no longer guard the flash.
PowerupShape LaserCombo(Weapon laser) {
  return OnCombo(40, IfSubjectStands(Flashed(StrikeSubject(laser, Hundredths()))));
}

// Leaves the targets to the caller, since the row laser and the column laser count the wounded
// along different lines. AfterTheShot keeps the trigger from setting collectItemOnStart when the
// powerup is taken, which the default would do.
PowerupShape LaserStart(Weapon laser, Targets targets) {
  return OnTurnStart(Strike(laser, std::move(targets), Fixed(1)), Drops::AfterTheShot);
}

}  // namespace

// A name may appear once across both families. The lookup stops at the first match and tries the
// numbered family before this one, so a second row of the same name would never be found.
std::vector<PowerupClass> NamedPowerups() {
  using namespace weapon;
  // Shared by the combo row and the death row. Each stores its own copy, so wrapping one in
  // Flashed does not add a flash to the other, but a change made here alters both.
  const Attack fireOrb = Later(Strike(FireOrb, Weakest(1), WholeHundredths()));
  // Shared in the same way by IceSpikeCombo and DeathIceSpike.
  const Attack iceSpike = Later(Strike(IceSpike, Weakest(1), WholeHundredths()));
  // The braces after a shape fill the traits in order, condition first and read-out second, so a
  // row with a read-out alone has to name it with .info. Raise takes fixed points, as HolySword's
  // 5, or kOwnPercent for the powerup's own figure. AddBalls shows its plain effect for 0 to 2
  // balls, so 3 get the grand one; MoreMissileBall narrows that to exactly 1, so 2 are already
  // grand. A Marker row makes no change itself, so removing one silences the rule that asks for
  // its type.
  return {
      // The hero and the run.
      {"HpUp", ShapeOf<HpUp>()},
      {"DamageUp", Grant(RaiseDamage, Vfx::VfxP2), {.info = DamageUpInfo}},
      {"LessCombo", Switch(&PowerupSwitches::p3Active, ShowComboBadge), {Holding(Type::P_59)}},
      {"ExpUp", Grant(ShowExpBadge)},
      {"Recovery",
       Raise(&Percent::PercentAddHp, kOwnPercent, Vfx::VfxP5),
       {.info = PercentInfo("All Hp Recover")}},
      {"Tonic", ShapeOf<Tonic>()},
      {"InvincibleShield", ShapeOf<InvincibleShield>(), {NotHolding(Type::P_8)}},
      {"IronShield", Grant(GiveShield), {NotHolding(Type::P_9), ShieldInfo}},
      {"FullHPDamage", ShapeOf<HpStateDamage>(HpStateDamage::kFull), {.info = FullHpInfo}},
      {"LowHPDamage", ShapeOf<HpStateDamage>(HpStateDamage::kLow)},
      {"HolySword", Raise(&Percent::PercentCrit, kCritPoints), {.info = CritInfo}},
      {"CrystalBag", Grant(GiveCrystals)},
      {"DeathGear", OnDeath(DropGear())},
      {"DeathSkull", OnCombo(200, Flashed(Later(Strike(DeathsHead, FrailerOfTwo(), Fixed(0)))))},

      // Fire.
      {"FireBallDamage", Marker(Vfx::VfxP11)},
      {"MoreFireBall", AddBalls(B_1, Vfx::VfxP12N, Vfx::VfxP12E)},
      {"FireBallGuarantee", Guarantee(B_1), {SoleGuarantee(Type::P_22)}},
      {"FireMissileChange", Marker(), {SoleMissileElement(Type::P_70, {B_1})}},
      {"FireOrbCombo", OnCombo(40, Flashed(fireOrb))},
      {"DeathFireOrb", OnDeath(fireOrb)},
      {"FireOrbDamage", Marker(Vfx::VfxP11)},
      {"Burn", Raise(&Percent::PercentDebuffBurn, kOwnPercent)},
      {"BurnDamage",
       Raise(&Percent::PercentDamageDebuffBurn, kOwnPercent, Vfx::VfxP11),
       {Owning({B_1}, 12), PercentInfo("Damage Debuff Burn")}},
      {"BurnDuration", Marker(Vfx::VfxP18), {Owning({B_1}, 12)}},
      {"DeepBurn", Marker(), {Owning({B_1}, 12)}},
      {"Flame", Marker()},
      {"FlameDamage", Marker(Vfx::VfxP20), {Holding(Type::P_19)}},
      {"FlameStack", Marker(Vfx::VfxP21), {Holding(Type::P_19)}},

      // Ice.
      {"IceBallDamage", Marker(Vfx::VfxP24)},
      {"MoreIceBall", AddBalls(B_2, Vfx::VfxP25N, Vfx::VfxP25E)},
      {"IceBallGuarantee", Guarantee(B_2), {SoleGuarantee(Type::P_35)}},
      {"IceMissileChange", Marker(), {SoleMissileElement(Type::P_71, {B_2})}},
      {"IceSpikeCombo", OnCombo(40, Flashed(iceSpike))},
      {"DeathIceSpike", OnDeath(iceSpike)},
      {"IceSpikeDamage", Marker(), {Owning({B_2}, 8)}},
      {"FrozenDamage", Marker()},
      {"FrozenDuration", Marker()},
      {"FrozenExplode", Marker(), {NotHolding(Type::P_33)}},
      {"FrozenRange", Marker(), {NotHolding(Type::P_32)}},
      {"FrozenHitUp", Marker()},
      {"FrozenRate", Raise(&Percent::PercentDebuffFrozen, 5)},

      // The row laser.
      {"HLaserBallDamage", Marker(Vfx::VfxP36)},
      {"MoreHLaserBall", AddBalls(B_3, Vfx::VfxP37N, Vfx::VfxP37E)},
      {"HLaserBallGuarantee", Guarantee(B_3), {SoleGuarantee(Type::P_45)}},
      {"HLaserCombo", LaserCombo(RowLaser)},
      {"DeathHLaser",
       OnDeath(StrikeSubject(RowLaser, Hundredths())),
       {.info = StackInfo("HLaser")}},
      {"HLaserStart", LaserStart(RowLaser, WoundedByRow(kOwnQuantity))},
      {"HLaserDamage", Marker(Vfx::VfxP36)},
      {"LaserChange", Marker(Vfx::VfxP46)},
      {"StaticRate", Raise(&Percent::PercentDebuffStatic, 10), {Owning({B_3, B_4}, 12)}},
      {"StaticHitDamage", Marker()},
      {"FrozenKill", Marker(), {Equipping({B_3})}},

      // The column laser.
      {"VLaserBallDamage", Marker(Vfx::VfxP36)},
      {"MoreVLaserBall", AddBalls(B_4, Vfx::VfxP48N, Vfx::VfxP48E)},
      {"VLaserBallGuarantee", Guarantee(B_4), {SoleGuarantee(Type::P_53)}},
      {"VLaserCombo", LaserCombo(ColumnLaser)},
      {"DeathVLaser",
       OnDeath(StrikeSubject(ColumnLaser, WholeHundredths())),
       {.info = StackInfo("VLaser")}},
      {"VLaserStart", LaserStart(ColumnLaser, WoundedByColumn(kOwnQuantity))},
      {"VLaserDamage", Marker(Vfx::VfxP36)},
      {"ElectricMissileChange", Marker(), {SoleMissileElement(Type::P_72, {B_3, B_4})}},

      // Wind.
      {"WindBallDamage", Marker(Vfx::VfxP54)},
      {"MoreWindBall", AddBalls(B_5, Vfx::VfxP55N, Vfx::VfxP55E)},
      {"PushRate", Marker(Vfx::VfxP57), {Owning({B_5}, 12)}},
      {"WindBallGuarantee", Guarantee(B_5), {SoleGuarantee(Type::P_64)}},
      {"WindMissileChange", Marker(), {SoleMissileElement(Type::P_73, {B_5})}},
      {"TyphoonCombo", OnCombo(40, Flashed(ChargeTyphoon(10, BallDamage(B_5))))},
      {"DeathTyphoon", OnAnyDeath(ChargeTyphoon(5, Fixed(1)))},
      {"TyphoonDamage", Marker(Vfx::VfxP54)},
      {"TyphoonDrop", Marker()},
      {"TyphoonBurn", Marker(), {Owning({B_1}, 12)}},
      {"TyphoonFrozen", Marker(), {Equipping({B_2})}},
      {"TyphoonStatic", Marker(), {Equipping({B_3, B_4}, 12)}},

      // Missiles.
      {"MissileBallDamage", Marker(Vfx::VfxP65)},
      {"MoreMissileBall", AddBalls(B_6, Vfx::VfxP66N, Vfx::VfxP66E, /*fewest=*/1, /*most=*/1)},
      {"MissileBallGuarantee", Guarantee(B_6), {SoleGuarantee(Type::P_76)}},
      {"MissileCombo", OnCombo(5, Flashed(Later(MissileFromSubject(Hundredths()))))},
      {"DeathMissile", OnDeath(Later(MissileFromHub(Hundredths())))},
      {"MissileDamage", Marker()},
      {"MissileExplodeChance", Marker(Vfx::VfxP74), {Owning({B_6}, 12)}},
      {"LessMissileHit", Marker(Vfx::VfxP74)},

      // Lava. Its guarantee has no type, so it gives way to the others and they do not to it.
      {"LavaBallDamage", Marker(Vfx::VfxP11)},
      {"MoreLavaBall", AddBalls(B_7, Vfx::VfxP79N, Vfx::VfxP79E)},
      {"LavaBallGuarantee", Guarantee(B_7), {SoleGuarantee(Type::NumberOfTypes)}},
      {"LavaBurnChance", Marker(Vfx::VfxP18)},
      {"LavaDamage", Marker(Vfx::VfxP11)},
      {"LavaKill", Marker()},
      {"LavaWaveUp", Marker()},
      {"MeteoriteCombo", OnCombo(40, Flashed(Later(MeteorAnywhere())))},

      // Drills.
      {"DrillBallDamage", Marker(Vfx::VfxP65)},
      {"MoreDrillBall", AddBalls(B_8, Vfx::VfxP86N, Vfx::VfxP86E)},
      {"DrillHitDamage", Marker(Vfx::VfxP87)},
      {"SpecialDrill", Marker()},
      {"DrillStart",
       OnTurnStart(Strike(ThrownDrill, Weakest(kOwnQuantity), HeroDamage(5)), Drops::AfterTheShot)},
      {"DrillSplit", Marker()},
      {"FirstDrillHit", Marker()},
      {"PierceDuration", Marker(Vfx::VfxP74), {Owning({B_8}, 8)}},
      {"PierceStack", Marker(Vfx::VfxP74), {Owning({B_8}, 8)}},

      // Backstabs.
      {"BackstabBallDamage", Marker(Vfx::VfxP65)},
      {"MoreBackstabBall", AddBalls(B_9, Vfx::VfxP96N, Vfx::VfxP96E)},
      {"BackstabHPDrop", Marker()},
      {"BleedDamage", Marker(Vfx::VfxP65), {Owning({B_9}, 8)}},
      {"BleedDuration", Marker(Vfx::VfxP74), {Owning({B_9}, 8)}},
      {"BleedRate", Marker(Vfx::VfxP74), {Owning({B_9}, 8)}},
      {"Assassin", Marker(Vfx::VfxP65)},
      {"Shuriken", Marker()},

      // Headshots.
      {"HeadshotBallDamage", Marker(Vfx::VfxP65)},
      {"MoreHeadshotBall", AddBalls(B_10, Vfx::VfxP105N, Vfx::VfxP105E)},
      {"HeadshotDamageUp", Marker(Vfx::VfxP65)},
      {"HeadshotRate", Grant(LowerHpLimit, Vfx::VfxP74)},
      {"ShadowDamage", Marker(Vfx::VfxP65), {Owning({B_10}, 8)}},
      {"ShadowWeak", Marker(), {Owning({B_10}, 8)}},
      {"WeakDuration", Marker(Vfx::VfxP74), {Owning({B_10}, 8)}},
  };
}

}  // namespace vantor
