/*
 * Builds the functions from which powerup tables compose an attack: how hard, at whom, what and
 * when. Building one does nothing to the board; the bodies run when the trigger fires, so ball
 * damage, tuning and targets are read at that moment. A wrapper such as `Later` or `Flashed` keeps
 * a copy of the attack it is given and calls it with the same trigger, so the order of nesting is
 * the order of events. Delays go through the trigger's `After`, and the typhoon gauge is shared
 * through the ball hub.
 */
#include "powerups/kinds/attacks.h"

#include <cmath>

#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "board/attacks/rocket.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "data/data_dynamic.h"
#include "data/records/ball_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "powerups/effects/falling_strikes.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kWindUpSeconds = 0.35f;
constexpr float kMeteorGapSeconds = 0.1f;
constexpr int kFullTyphoonCharge = 50;
constexpr int kMeteorDamage = 2;
constexpr int kStrongMeteorDamage = 3;
constexpr int kStrongMeteorLevel = 8;

EnemyHub& Enemies() { return *Level().enemyHub; }
VfxHub& Effects() { return *Level().vfxHub; }

// Turns `kOwnQuantity` into the powerup's tuned number and leaves other counts as they are.
int Count(int count, const PowerupBase& powerup) {
  return count == kOwnQuantity ? powerup.Tuning().quantity : count;
}

/// The first of a series goes at once, and the others at their turn.
void InTurn(TriggeredPowerup& trigger, int index, float secondsApart, std::function<void()> act) {
  // With a gap of 0.1, index 3 waits 0.3 seconds. Index 0, or a gap of zero, acts at once inside
  // the caller's own call, without a timer.
  if (const float wait = static_cast<float>(index) * secondsApart; wait > 0) {
    trigger.After(wait, std::move(act));
  } else {
    act();
  }
}

void LaunchMissile(Vec2 from, float damage) {
  Rocket::Spawn(Level().ballHub->GetNode(), from).Attack(from, damage);
}

void DropMeteor(GirdNote* cell, int damage) {
  // The cell is null when none could be found, and then no meteor falls.
  if (cell) Effects().GetVfx<Meteorite>(Vfx::Meteorite).StartAnim(cell, damage);
}

// The drill gets only a damage, in whole points; no target is passed to it.
template <class DrillKind>
Attack DrillAttack(Vfx drill, Damage damage) {
  return [=](TriggeredPowerup& trigger) {
    Effects().GetVfx<DrillKind>(drill).StartAnim(DamageFactory::Truncate(damage(trigger)));
  };
}

}  // namespace

// Multiplies in whole numbers and turns the product into a float only to fit `Damage`.
Damage BallDamage(BallType kind, int factor) {
  return [=](const PowerupBase&) {
    return static_cast<float>(DamageFactory::Times(DamageFactory::GetBallDamage(kind), factor));
  };
}

Damage HeroDamage(int factor) {
  return [=](const PowerupBase&) {
    const int physical = DamageFactory::GetDamage(DamageType::Physic);
    return static_cast<float>(DamageFactory::Times(physical, factor));
  };
}

Damage Fixed(float amount) {
  return [=](const PowerupBase&) { return amount; };
}

// A `percent` of 150 gives 1.5 points here and 1 from `WholeHundredths`.
Damage Hundredths() {
  return [](const PowerupBase& self) { return static_cast<float>(self.Tuning().percent) / 100; };
}

Damage WholeHundredths() {
  return [exact = Hundredths()](const PowerupBase& self) { return std::floor(exact(self)); };
}

Targets Weakest(int count) {
  return [=](const PowerupBase& self) {
    EnemyHub::Enemies weakest = Enemies().EnemiesLowPercentHP();
    // Keeps the front of the list. With two enemies and a count of three, the third entry is null,
    // which `Strike` passes over. The count must not be negative, as it becomes an unsigned size.
    weakest.resize(static_cast<std::size_t>(Count(count, self)));
    return weakest;
  };
}

Targets WoundedByRow(int count) {
  return [=](const PowerupBase& self) { return Enemies().EnemiesLowHPInRow(Count(count, self)); };
}

Targets WoundedByColumn(int count) {
  return [=](const PowerupBase& self) { return Enemies().EnemiesLowHPInCol(Count(count, self)); };
}

Targets FrailerOfTwo() {
  return [](const PowerupBase&) {
    EnemyHub::Enemies frailest = Enemies().EnemysLowHp();
    // An empty list becomes a single null here, so the result has exactly one entry.
    frailest.resize(1);
    return frailest;
  };
}

Targets Anyone() {
  return [](const PowerupBase&) { return EnemyHub::Enemies{Enemies().RandomEnemy()}; };
}

Targets Everyone() {
  return [](const PowerupBase&) { return Enemies().AllEnemy(); };
}

// The damage and the list are settled once, at the start, so every target of a series takes the
// same amount. The index moves only for real targets: for A, null and C at 0.2 seconds apart, A is
// hit at once and C after 0.2, with no gap for the null.
Attack Strike(Weapon weapon, Targets targets, Damage damage, float secondsApart) {
  return [=](TriggeredPowerup& trigger) {
    const float amount = damage(trigger);
    int index = 0;
    for (Enemy* enemy : targets(trigger)) {
      if (!enemy) continue;
      InTurn(trigger, index++, secondsApart, [weapon, amount, target = ThisLife(*enemy)] {
        // Tested at the moment of the blow, since an earlier hit or the wait may have ended this
        // enemy.
        if (target && !target->Died()) weapon(*target, amount);
      });
    }
  };
}

// Unlike `Strike`, this makes no test of `Died`, so a weapon can still act on a subject that has
// just fallen. Only a null subject is passed over.
Attack StrikeSubject(Weapon weapon, Damage damage) {
  return [=](TriggeredPowerup& trigger) {
    if (Enemy* subject = trigger.Subject()) weapon(*subject, damage(trigger));
  };
}

Attack Spread(DebuffType debuff) {
  // The guard lets the body use `Subject()` without a test of its own.
  return IfSubjectStands([=](TriggeredPowerup& trigger) {
    for (const GirdNote* cell : Level().gird->GetSmokeB14Zone(*trigger.Subject()->girdNote)) {
      if (cell->enemy && !cell->enemy->Died()) cell->enemy->DebuffControl().SetDebuff(debuff);
    }
  });
}

Attack DropGear() {
  return [](TriggeredPowerup& trigger) {
    // Checked when the trigger fires, so a run at the limit gets no gear. The position is read
    // without asking for the subject itself.
    if (Level().gameView->Control().GearCount() >= GameControl::kMostGears) return;
    Level().itemHub->SpawnItemGear(trigger.SubjectPosition());
  };
}

Attack MissileFromSubject(Damage damage) {
  return
      [=](TriggeredPowerup& trigger) { LaunchMissile(trigger.SubjectPosition(), damage(trigger)); };
}

Attack MissileFromHub(Damage damage) {
  return [=](TriggeredPowerup& trigger) {
    LaunchMissile(trigger.GetNode().Position(), damage(trigger));
  };
}

Attack RowDrill(Damage damage) {
  return DrillAttack<DrillHorizontal>(Vfx::VfxDrilHorizontal, std::move(damage));
}

Attack ColumnDrill(Damage damage) {
  return DrillAttack<DrillVertical>(Vfx::VfxDrilVertical, std::move(damage));
}

Attack MeteorsOnFreeCells(int count, Damage damage) {
  return [=](TriggeredPowerup& trigger) {
    const int amount = DamageFactory::Truncate(damage(trigger));
    for (int index = 0; index < count; ++index) {
      InTurn(trigger, index, kMeteorGapSeconds, [amount] {
        // Repeated before each meteor because the board may have changed since the last one fell.
        // Its result is not used; the call is made for the list that the random pick draws on.
        Level().gird->GetNotesAvailable();
        DropMeteor(Level().gird->GetRandomAvailableNote(), amount);
      });
    }
  };
}

Attack MeteorAnywhere() {
  return [](TriggeredPowerup&) {
    // Looked up at each firing: level 7 gives 2 points and level 8 gives 3.
    const bool strong = DataDynamic::BallData().GetLevel(BallType::B_7) >= kStrongMeteorLevel;
    DropMeteor(Level().gird->GetRandomNote(), strong ? kStrongMeteorDamage : kMeteorDamage);
  };
}

Attack GreatTyphoon(Damage damage) {
  return
      [sweep = Strike(weapon::Typhoon, Everyone(), std::move(damage))](TriggeredPowerup& trigger) {
        Level().ballHub->ResetTyphoon();
        sweep(trigger);
      };
}

Attack ChargeTyphoon(int charge, Damage damage) {
  // The wind-up is built into the sweep, so the targets are picked after the wait and not when the
  // gauge fills.
  const Attack sweep = Later(Strike(weapon::Typhoon, Everyone(), std::move(damage)));
  return [=](TriggeredPowerup& trigger) {
    Effects().SpawnVFXInPlayer(Vfx::VfxP58, /*isFoot=*/false);
    BallHub& launcher = *Level().ballHub;
    launcher.AddTyphoon(charge);
    // A count of 49 stops here and 50 goes on. The effect above has been shown either way.
    if (launcher.typhoonCount < kFullTyphoonCharge) return;
    // Emptied before the delayed sweep, so charges that arrive during the wind-up count towards
    // the next typhoon.
    launcher.ResetTyphoon();
    sweep(trigger);
  };
}

Attack Flashed(Attack attack) {
  return [=](TriggeredPowerup& trigger) {
    Effects().EffectComboActive();
    attack(trigger);
  };
}

Attack Later(Attack attack) {
  return [=](TriggeredPowerup& trigger) {
    // The attack is copied into the callback but the trigger is held by reference, so the trigger
    // has to outlive the wait.
    trigger.After(kWindUpSeconds, [attack, &trigger] { attack(trigger); });
  };
}

// Rolls once per firing. Put outside `Later` it decides before the wind-up, and put inside it
// decides afterwards.
Attack WithChance(int percent, Attack attack) {
  return [=](TriggeredPowerup& trigger) {
    if (Random::Rules().Chance(percent)) attack(trigger);
  };
}

Attack IfSubjectStands(Attack attack) {
  return [=](TriggeredPowerup& trigger) {
    // Asked when this wrapper runs. Inside `Later`, a subject that leaves during the wait
    // therefore cancels the attack.
    if (trigger.Subject()) attack(trigger);
  };
}

}  // namespace vantor
