/*
 * Builds the templates of the battle's effects and looks them up by kind. The constructor of
 * `Templates` fills one array, indexed by the value of `Vfx`, from the three particle tables and
 * then from the effects that have code of their own. Each template pairs a name with a function
 * that adds the components to a new node, and the helpers `Burst`, `Driven` and `Staged` differ in
 * who ends the effect and who creates its particles. `VfxContainer::Get` reaches the array through
 * an engine service.
 */
#include "powerups/effects/vfx_container.h"

#include <array>

#include "engine/engine.h"
#include "engine/particles/particles.h"
#include "engine/render/line.h"
#include "powerups/effects/falling_strikes.h"
#include "powerups/effects/hero_effects.h"
#include "powerups/effects/strikes.h"

namespace vantor {
namespace {

/// An effect that is nothing but particles.
struct ParticleRow {
  Vfx kind;
  std::string_view effect;
};

/// These play once.
constexpr ParticleRow kBursts[] = {
    // Hits.
    {Vfx::BallPhysicTrigger, "hit/physical"},
    {Vfx::BallIceTrigger, "hit/ice"},
    {Vfx::BallElictricTrigger, "hit/electric"},
    {Vfx::BallWindTrigger, "hit/wind"},
    {Vfx::BallFireTrigger, "hit/fire"},
    {Vfx::MissileHitX1, "hit/missile"},
    {Vfx::MissileHitX3, "hit/great_missile"},
    {Vfx::LaserHit, "hit/laser"},
    {Vfx::LaserCombo, "hit/laser"},
    {Vfx::VfxP43, "hit/static"},
    {Vfx::BloodHit, "hit/blood"},
    {Vfx::U7_IgmoreDamage, "hit/block"},
    {Vfx::ThunderHit, "storm/thunder_hit"},
    {Vfx::IceHit, "ice/shatter"},
    {Vfx::SnowBall1, "ice/nova"},
    {Vfx::SnowBall2, "ice/great_nova"},
    {Vfx::VfxP23Enemy, "fire/blast"},
    {Vfx::VfxP23Boss, "fire/great_blast"},
    {Vfx::VfxFireLava, "fire/lava_splash"},
    {Vfx::EnemyBurnDamage, "fire/scorch"},
    {Vfx::RevivaKill, "strike/sweep_kill"},
    // Enemies.
    {Vfx::EnemyAppear, "enemy/appear"},
    {Vfx::EnemyMove, "enemy/move"},
    {Vfx::EnemyDie, "enemy/die"},
    {Vfx::BossDie, "enemy/boss_die"},
    {Vfx::HealEnemy, "enemy/heal"},
    {Vfx::EnemyAttackOut, "enemy/strike"},
    {Vfx::BossTeleportIn, "enemy/teleport_in"},
    {Vfx::BossTeleportOut, "enemy/teleport_out"},
    {Vfx::ComboActive, "hero/combo"},
};

/// These play once too, behind the hero, whom they would otherwise hide.
constexpr ParticleRow kHeroBursts[] = {
    {Vfx::FxReviva, "hero/revive"},
    {Vfx::GetPW, "hero/get_powerup"},
    {Vfx::VfxP6, "hero/heal"},
    {Vfx::VfxP58, "storm/gust"},
    {Vfx::Add1Ball, "hero/add_balls_1"},
    {Vfx::Add2Ball, "hero/add_balls_2"},
    {Vfx::Add3Ball, "hero/add_balls_3"},
    {Vfx::Add4Ball, "hero/add_balls_4"},
    {Vfx::Add5Ball, "hero/add_balls_5"},
    // A powerup takes hold.
    {Vfx::VfxP1, "hero/boost_health"},
    {Vfx::VfxP2, "hero/boost_damage"},
    {Vfx::VfxP5, "hero/boost_recovery"},
    {Vfx::VfxP11, "hero/boost_fire"},
    {Vfx::VfxP18, "hero/boost_burn"},
    {Vfx::VfxP20, "hero/boost_fire"},
    {Vfx::VfxP21, "hero/boost_burn"},
    {Vfx::VfxP24, "hero/boost_ice"},
    {Vfx::VfxP36, "hero/boost_electric"},
    {Vfx::VfxP46, "hero/boost_cross_laser"},
    {Vfx::VfxP54, "hero/boost_wind"},
    {Vfx::VfxP57, "hero/boost_push"},
    {Vfx::VfxP65, "hero/boost_physical"},
    {Vfx::VfxP74, "hero/boost_chance"},
    {Vfx::VfxP87, "hero/boost_drill"},
    {Vfx::VfxP103, "hero/boost_critical"},
    // A powerup adds one ball, or several.
    {Vfx::VfxP12N, "hero/gain_fire"},
    {Vfx::VfxP12E, "hero/gain_many_fire"},
    {Vfx::VfxP25N, "hero/gain_ice"},
    {Vfx::VfxP25E, "hero/gain_many_ice"},
    {Vfx::VfxP37N, "hero/gain_row_laser"},
    {Vfx::VfxP37E, "hero/gain_many_row_laser"},
    {Vfx::VfxP48N, "hero/gain_column_laser"},
    {Vfx::VfxP48E, "hero/gain_many_column_laser"},
    {Vfx::VfxP55N, "hero/gain_wind"},
    {Vfx::VfxP55E, "hero/gain_many_wind"},
    {Vfx::VfxP66N, "hero/gain_missile"},
    {Vfx::VfxP66E, "hero/gain_many_missile"},
    {Vfx::VfxP79N, "hero/gain_lava"},
    {Vfx::VfxP79E, "hero/gain_many_lava"},
    {Vfx::VfxP86N, "hero/gain_drill"},
    {Vfx::VfxP86E, "hero/gain_many_drill"},
    {Vfx::VfxP96N, "hero/gain_backstab"},
    {Vfx::VfxP96E, "hero/gain_many_backstab"},
    {Vfx::VfxP105N, "hero/gain_headshot"},
    {Vfx::VfxP105E, "hero/gain_many_headshot"},
};

/// These play until they are recycled.
constexpr ParticleRow kLoops[] = {
    {Vfx::Drill, "strike/drill"},
    {Vfx::IceSpike, "ice/spike"},
    {Vfx::VfxP31, "ice/icicle"},
    {Vfx::EnemyBurn, "fire/burning"},
    {Vfx::FlameEnemy, "fire/burning"},
    {Vfx::FlameBoss, "fire/burning_boss"},
    {Vfx::VfxSummonU4, "enemy/flung_slime"},
    {Vfx::VfxSummonU5, "enemy/flung_zombie"},
};

// Values that a row leaves out keep the defaults of `Fall`, so a change to those defaults reaches
// the short rows as well.
constexpr Fall kFireOrb{"fire/orb", "fire/blast"};
constexpr Fall kHeadShot{"strike/headshot", "strike/headshot_hit", 0.45f};
constexpr Fall kBlackHole{"strike/black_hole", "strike/black_hole_burst"};
constexpr Fall kGamble{"strike/gamble", "strike/gamble_hit"};
constexpr Fall kMeteor{"fire/meteor", "fire/meteor_blast", 0.25f};
constexpr Fall kSkull{"strike/skull", "strike/skull_burst", 0.5f, Ease::OutQuad};
// `ice/spike` is also the looping effect of `Vfx::IceSpike`, and `ice/shatter` the burst of
// `Vfx::IceHit`, so editing those particles changes both uses.
constexpr Fall kIceSpike{"ice/spike", "ice/shatter", 0.5f, Ease::OutQuad, 15, 0.25f};
constexpr Fall kIcicle{"ice/icicle", "ice/shatter", 0.25f, Ease::OutQuad, 8.5f, 0.25f};

// Particles that end themselves: `AutoDespawnVfx` returns the node once they have died, so an
// effect that loops must not be built this way. The function keeps only a view of the name, which
// is sound because the tables hold string literals.
Template Burst(std::string_view effect, int order) {
  return {std::string(effect), [effect, order](Node& node) {
            node.Add<AutoDespawnVfx>(node.Add<Particles>(effect, order));
          }};
}

/// Particles whose life is up to a `T`.
template <class T>
Template Driven(std::string name, std::vector<std::string_view> effects,
                int order = VfxOrder::kEffects) {
  return {std::move(name), [effects, order](Node& node) {
            // All the effects become `Particles` on the same node, in the order of the list. `T`
            // is added after them without arguments, so it has to find them through its node, as
            // `Drill::Launch` does. The list is captured by value, since the function outlives
            // this call; its views must refer to text that lives as long.
            for (const std::string_view effect : effects) node.Add<Particles>(effect, order);
            node.Add<T>();
          }};
}

/// A `T` that builds its own parts.
template <class T, class... Settings>
Template Staged(std::string name, Settings... settings) {
  // The settings are copied into the function and passed to the constructor of `T` for each node
  // it builds, after the node itself. A `T` used here therefore needs a constructor that takes
  // `Node&` first.
  return {std::move(name), [=](Node& node) { node.Add<T>(node, settings...); }};
}

// The laser has its own builder because its constructor takes the `Line`, which neither `Driven`
// nor `Staged` would pass.
void BuildLaser(Node& node) {
  node.Add<Laser>(node.Add<Line>(0.f, "particles/laser", VfxOrder::kEffects));
}

class Templates {
 public:
  // A later assignment replaces an earlier one without notice, so a kind that is listed twice
  // keeps only its last template.
  Templates() {
    for (const auto& [kind, effect] : kBursts) At(kind) = Burst(effect, VfxOrder::kEffects);
    // Order 299 is just under the hero's 300, while the bursts above use 700 and cover the hero.
    for (const auto& [kind, effect] : kHeroBursts) At(kind) = Burst(effect, VfxOrder::kBehindHero);
    for (const auto& [kind, effect] : kLoops) {
      // Plain `VfxBase` has no timer and does not watch its particles, which is why these stay
      // until they are recycled. Two kinds may name the same effect, as `EnemyBurn` and
      // `FlameEnemy` do; each still gets its own entry.
      At(kind) = Driven<VfxBase>(std::string(effect), {effect});
    }
    AddStrikes();
    At(Vfx::FxAddBall) = Staged<VfxAddBall>("FxAddBall");
    At(Vfx::GetItem) = Driven<GetItem>("GetItem", {"hero/get_item"}, VfxOrder::kBehindHero);
    At(Vfx::ExpLevelUp) = Driven<FxLevelUp>("ExpLevelUp", {"hero/level_up"}, VfxOrder::kBehindHero);
    // The aura is drawn at -10, under everyone who stands on the ground, and its class only places
    // it.
    At(Vfx::CircleDebuff) = Driven<CicleDebuff>("CircleDebuff", {"hero/aura"}, VfxOrder::kGround);
  }

  // `at` checks the range, so `Vfx::Count` or anything above it throws. A kind in range that
  // nobody has assigned gives an empty template instead of an error.
  Template& At(Vfx kind) { return all.at(static_cast<std::size_t>(kind)); }

 private:
  void AddStrikes() {
    using enum DamageType;
    At(Vfx::FireOrb) = Staged<OrbStrike>("FireOrb", kFireOrb, Fire, BallType::B_0);
    // Orbs share one class and differ only in their settings: the fall, the type of damage and the
    // ball.
    At(Vfx::HeadShotBall) = Staged<OrbStrike>("HeadShotBall", kHeadShot, Fire, BallType::B_0);
    At(Vfx::BlackHoldBall) = Staged<OrbStrike>("BlackHoldBall", kBlackHole, Physic, BallType::B_12);
    At(Vfx::GambleBall) = Staged<OrbStrike>("GambleBall", kGamble, Physic, BallType::B_17);
    At(Vfx::Meteorite) = Staged<Meteorite>("Meteorite", kMeteor);
    At(Vfx::Skull) = Staged<Skull>("Skull", kSkull);
    At(Vfx::IceCombo) = Staged<IceBall>("IceCombo", kIceSpike);
    At(Vfx::IcePowerup) = Staged<IcePowerup>("IcePowerup", kIcicle);
    At(Vfx::Shuriken) = Staged<ShurikenVFX>("Shuriken");
    At(Vfx::Laser) = {"Laser", BuildLaser};
    // The class needs its namespace here, because `using enum DamageType` brings in an enumerator
    // that is also called `Wind` and would hide it.
    At(Vfx::Wind) = Driven<vantor::Wind>("Wind", {"storm/typhoon"});
    At(Vfx::Lightning) = Driven<Lightning>("Lightning", {"storm/lightning", "storm/thunder_hit"});
    // Both kinds of lightning run the same code and differ only in the bolt's particles. The
    // damage and the static debuff come from the caller of `StartAnim`.
    At(Vfx::LightningPlus) =
        Driven<Lightning>("LightningPlus", {"storm/great_lightning", "storm/thunder_hit"});
    // Both drills look like the looping `Vfx::Drill`, but their component moves them and returns
    // them at the end of the line.
    At(Vfx::VfxDrilVertical) = Driven<DrillVertical>("DrillVertical", {"strike/drill"});
    At(Vfx::VfxDrilHorizontal) = Driven<DrillHorizontal>("DrillHorizontal", {"strike/drill"});
  }

  // The size comes from `Vfx::Count`, which must therefore stay the last enumerator.
  std::array<Template, static_cast<std::size_t>(Vfx::Count)> all;
};

}  // namespace

const Template& VfxContainer::Get(Vfx kind) { return Engine::Service<Templates>().At(kind); }

}  // namespace vantor
