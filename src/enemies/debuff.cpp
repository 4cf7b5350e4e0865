/*
 * Keeps one enemy's ailments as turns left for each type, with stacks for pierce and bleed.
 * SetDebuff starts or renews an ailment; DeActiveOnNewWave counts them down, deals the burn and
 * bleed damage, sets off the burst stored for a thaw, and calls `done` at once or after a short
 * wait. Pool empties the state.
 */
#include "enemies/debuff.h"

#include "battle/level_manager.h"
#include "board/cells/gird_note.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/looks/debuff_looks.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

/// How many waves an ailment lasts, and the powerup that adds one.
struct Duration {
  int turns;
  std::optional<PowerupType> longerWith;
};

/// In the order of `DebuffType`.
constexpr Duration kDurations[] = {{1, PowerupType::P_34}, {2, PowerupType::P_18},
                                   {1, std::nullopt},      {2, PowerupType::P_90},
                                   {2, PowerupType::P_99}, {2, PowerupType::P_108}};

constexpr int kLongestBurnTurns = 4;
constexpr int kMostBleedStacks = 3;
constexpr int kBleedFactorPerStack = 2;
/// Weak raises the pierce stack too, but only this far.
constexpr int kWeakPierceStacks = 2;

/// From a burn or a bleed to the end of its tick, and to the collection of what it made drop.
constexpr float kWoundSeconds = 0.2f;
constexpr float kCollectSeconds = 0.4f;

int TurnsOf(DebuffType type) {
  const Duration& duration = kDurations[static_cast<std::size_t>(type)];
  // The condition adds 0 or 1: an entry of 2 turns with P_18 gives 3 while the run holds P_18.
  return duration.turns + (duration.longerWith && Level().ContainsPowerup(*duration.longerWith));
}

}  // namespace

Debuff::Debuff(Enemy& enemy, DebuffLooks& looks) : enemy(enemy), looks(looks) {}

bool Debuff::HasDebuff() const {
  return std::ranges::any_of(ailments.turns, [](int turns) { return turns > 0; });
}

void Debuff::SetDebuff(DebuffType type) {
  // A second burn changes nothing while the first lasts, whereas the other types start their count
  // afresh.
  if (!enemy->InPlay() || (type == DebuffType::Burn && IsBurning())) return;
  Turns(type) = TurnsOf(type);
  switch (type) {
    case DebuffType::Burn:
      ailments.isTyphoonBurn = false;
      break;
    case DebuffType::Pierce:
      ++ailments.stackPierce;
      break;
    case DebuffType::Bleed:
      if (ailments.stackBleed < kMostBleedStacks) ++ailments.stackBleed;
      break;
    case DebuffType::Weak:
      // Weak lifts 1 stack to 2, but leaves a higher count built up by Pierce as it is.
      if (ailments.stackPierce < kWeakPierceStacks) ++ailments.stackPierce;
      break;
    default:
      break;
  }
  RefreshLooks();
}

void Debuff::AddDurationBurn(int turns) {
  if (!IsBurning()) return;
  // With 3 turns left and 2 added, the sum of 5 is cut to 4.
  Turns(DebuffType::Burn) = std::min(Turns(DebuffType::Burn) + turns, kLongestBurnTurns);
}

// True only on the step from 1 to 0, so an ailment that ran out earlier does not report its end
// again.
bool Debuff::CountDown(DebuffType type) { return Has(type) && --Turns(type) == 0; }

void Debuff::DeActiveOnNewWave(std::function<void()> done) {
  const bool thawed = CountDown(DebuffType::Frozen);
  CountDown(DebuffType::Static);
  CountDown(DebuffType::Weak);
  if (CountDown(DebuffType::Pierce)) ailments.stackPierce = 0;

  // Read before the ticks, which may use up the last turn, because the waits below depend on it.
  const bool wounded = IsBurning() || IsBleed();
  if (IsBurning()) TickBurn();
  if (IsBleed()) TickBleed();
  RefreshLooks();

  if (thawed) After(DebuffLooks::kIceFadeSeconds, [this] { ShapePlusDamage(); });
  if (!thawed && !wounded) return done();
  After(wounded ? kWoundSeconds : DebuffLooks::kIceFadeSeconds, [this, done = std::move(done)] {
    done();
    // No volley has ended to clear the dead away.
    if (enemy->Died()) enemy->SetRycecle();
  });
  // Timed on the item hub, since this enemy may be recycled after 0.2 seconds, before the
  // collection is due at 0.4.
  if (wounded) Level().itemHub->After(kCollectSeconds, [] { Level().itemHub->CollectItem(); });
}

void Debuff::TickBurn() {
  Wound(DamageFactory::GetBallDamage(BallType::B_1), BallType::B_1);
  // Reads the mark and clears it in one step: the first tick of a typhoon burn wounds without
  // using a turn, and the next one counts.
  if (std::exchange(ailments.isTyphoonBurn, false)) return;
  // With UltraBurn the last turn isn't counted off: a burn of 3 falls to 1 and stays there.
  if (Turns(DebuffType::Burn) > 1 || !Level().powerupHub->Model().UltraBurn) {
    CountDown(DebuffType::Burn);
  }
}

void Debuff::TickBleed() {
  // One to three stacks deal 2, 4 or 6 times the physical damage.
  Wound(DamageFactory::Times(DamageFactory::GetDamage(DamageType::Physic),
                             kBleedFactorPerStack * ailments.stackBleed),
        BallType::B_0);
  CountDown(DebuffType::Bleed);
}

void Debuff::Wound(int damage, BallType kind) {
  enemy->TakeDamage(DamageBall(damage, enemy->Position(), false, kind));
  Level().vfxHub->SpawnVFXInEnemy(*enemy, Vfx::EnemyBurnDamage);
}

void Debuff::ShapePlusDamage() {
  // Taken and emptied together, so a stored burst strikes at most once, and is dropped if the
  // enemy has no cell.
  const std::optional<int> damage = std::exchange(ailments.damageOnShapePlus, std::nullopt);
  if (!damage || !enemy->girdNote) return;
  GirdNote& cell = *enemy->girdNote;
  const bool wide = Level().ContainsPowerup(PowerupType::P_33);
  Level().vfxHub->SpawnVfx(wide ? Vfx::SnowBall2 : Vfx::SnowBall1, cell.Position());

  DamageBall hit(*damage, cell.Position(), true, BallType::B_2);
  hit.Type = DamageType::Ice;
  const auto strike = Level().ContainsPowerup(PowerupType::P_32) ? EnemyHub::DealDamageShapeSquare
                                                                 : EnemyHub::DealDamageShapePlus;
  // The two powerups work apart: P_32 turns the plus into a square, and P_33 passes 2 instead of 1
  // for either shape.
  strike(cell, wide ? 2 : 1, hit);
}

// The stored burst goes too, so a thaw still waiting on its timer finds nothing to deal.
void Debuff::Pool() {
  ailments = {};
  looks->Clear();
}

void Debuff::RefreshLooks() { looks->Show(*this, Level().powerupHub->Model()); }

}  // namespace vantor
