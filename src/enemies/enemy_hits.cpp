// What hits and heals do to an enemy, up to its death.

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_factory.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/looks/enemy_animation.h"
#include "enemies/looks/enemy_gauge.h"
#include "enemies/skills/enemy_especially.h"
#include "enemies/skills/enemy_skill.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/log.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_model.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr float kPiercePercentPerStack = 25;
/// With ultra frost, a unit left with this share of its HP shatters.
constexpr int kShatterPercent = 15;
constexpr float kCritHealPercent = 0.1f;
constexpr float kHealShowSeconds = 0.35f;

/// In the order in which they are applied.
constexpr std::pair<bool DamageBall::*, DebuffType> kDebuffFlags[] = {
    {&DamageBall::DebuffFrozen, DebuffType::Frozen},
    {&DamageBall::DebuffStatic, DebuffType::Static},
    {&DamageBall::DebuffBurn, DebuffType::Burn},
    {&DamageBall::DebuffBleed, DebuffType::Bleed},
    {&DamageBall::DebuffPierce, DebuffType::Pierce},
    {&DamageBall::DebuffWeak, DebuffType::Weak}};

const PowerupModel& Powerups() { return Level().powerupHub->Model(); }

/// Its floating number and its spark.
void ShowHit(const DamageBall& hit) {
  Bus().Dispatch(EventKey::DamageEvent{hit});
  Level().vfxHub->EffectBallTrigger(hit.Type, hit.Position);
}

// Each stack adds a quarter of the damage: 40 damage with 3 stacks gives 3 * 40 * 25 / 100 = 30
// more.
int PierceBonus(int damage, int stacks) {
  return DamageFactory::Truncate(static_cast<float>(stacks) * static_cast<float>(damage) *
                                 kPiercePercentPerStack / 100);
}

}  // namespace

bool Enemy::IgnoreDamage(const Ball& ball) const {
  return Especially() && Especially()->IgnoreDamage(ball);
}

// Only U_7 and Boss_7 have a shield, and it stops only hits whose direction is Top.
bool Enemy::BlockDirection(const DamageBall& info) const {
  const bool shielded = Type() == EnemyDefine::U_7 || Type() == EnemyDefine::Boss_7;
  return shielded && info.Direction == DamageDir::Top;
}

// The record is a copy because LoseHp raises its damage. NonIgnore passes the shield and the
// model's ignoreDamage, but not the check against the ball, which comes before it.
void Enemy::TakeDamage(DamageBall info, Ball* ball, const std::function<void(Enemy&)>& eventDeath) {
  if (!InPlay() || (ball && IgnoreDamage(*ball))) return;
  if (!info.NonIgnore) {
    if (BlockDirection(info)) return Level().vfxHub->SpawnBlockHit(Position());
    if (Model().ignoreDamage) return;
  }

  // Rolled before any HP is lost, so a critical strike shows its own number even when the hit
  // kills. It stays apart from info.Damage, and the hit's number does not include it.
  const int critDamage = CritDamage(info);
  Level().gird->Control().SetGirdTakeDamage(girdNote.Get(), this, ball);
  if (info.AddCombo) {
    Bus().Dispatch(EventKey::AddCombo);
    Bus().Dispatch(EventKey::EnemyTakeCombo{*this});
    if (!InPlay()) return;  // The combo's own strike got there first.
  }

  // A killing hit skips the gauge, the debuffs and the flinch. eventDeath finds the enemy already
  // dead, while OnDeath and its LeaveBoard come later in the frame.
  if (LoseHp(info, critDamage)) {
    SetDeath();
    ShowHit(info);
    if (eventDeath) eventDeath(*this);
    return;
  }
  parts.gauge->Drain(Model());
  ShowHit(info);
  // Applied before ActionHit runs, so a hit that freezes already suppresses its own flinch and
  // pushes.
  ApplyDebuffs(info);
  Control().SetHit();
}

int Enemy::CritDamage(const DamageBall& info) {
  if (!Level().powerupHub->CheckCrit()) return 0;
  if (Powerups().P100Active) Level().playerView->Model().AddHPOnPercent(kCritHealPercent);
  DamageBall crit(DamageFactory::CritDamage(info.Damage), Position(), false);
  crit.isCrit = true;
  ShowHit(crit);
  return crit.Damage;
}

// The order of the checks ranks them: an entrance beats everything, then come the developer
// switches, then the instant kills, which spare bosses. Returning true without touching the HP is
// enough, as SetDeath sets it to 0.
bool Enemy::LoseHp(DamageBall& info, int critDamage) {
  if (!Model().initCompleted) return false;
  if (IsBoss() ? Switches().hackKillBoss : Switches().hackKillEnemy) return true;
  if (Switches().ignoreDamagePlayer) return false;
  if (!IsBoss() && (info.Kill || info.HeadShot)) return true;

  if (DebuffControl().IsPierce()) {
    // info is a reference, so the raised damage is also what ShowHit displays. The bonus is taken
    // from the plain damage, not from the critical part: 40 with 3 stacks becomes 70, and a
    // critical 40 makes it 110.
    info.Damage =
        SaturatingAdd(info.Damage, PierceBonus(info.Damage, DebuffControl().StackPierce()));
  }
  const bool drained = Model().Death(SaturatingAdd(info.Damage, critDamage));
  Model().DispatchPercentHp();
  // Tested after the loss, so the hit that brings a unit this low also finishes it: with ultra
  // frost on, 20 HP left of 200 is 10 percent and kills. Bosses are exempt.
  return drained || (Powerups().UltraFrozen && !IsBoss() && Model().HpLowPercent(kShatterPercent));
}

void Enemy::ApplyDebuffs(const DamageBall& info) {
  for (const auto& [flag, type] : kDebuffFlags) {
    if (info.*flag) DebuffControl().SetDebuff(type);
  }
}

void Enemy::ActionHit() {
  if (Died()) return;
  // Pushes gathered while frozen are dropped, not saved for the thaw.
  if (DebuffControl().IsFrozen()) return Control().SetOnPushUp(0, true);
  Animation().FlashHurt();
  // A busy enemy flashes but is not moved. Its pushes stay counted and wait for a later hit.
  if (!Control().IsAtRest()) return;

  // A flinch would show a hidden or stone enemy as its plain self.
  if (!Especially() || !Especially()->IsShifted()) {
    Control().SetFlinching(true);
    Animation().Play(EnemyClip::kHit);
  }
  // A push of the whole column goes before the enemy's own pushes, which are then left as they
  // are.
  if (Level().ballHub->pushColum) {
    EnemyHub::SetPushColum(girdNote->col);
  } else if (Control().OnPushUp()) {
    ActionPushUp();
  }
}

void Enemy::AddHp(int hp) {
  if (!InPlay()) return;
  // Kept so that the gauge can fill from the old value to the new one.
  const int before = Model().data.Hp;
  if (DebuffControl().IsBurning()) {
    Level().vfxHub->SpawnVFXInEnemy(*this, IsBoss() ? Vfx::VfxP23Boss : Vfx::VfxP23Enemy);
  }

  // This powerup turns the heal into a hit of the same size, which may kill. It goes before the
  // halving below, which then does not apply.
  if (Powerups().P94Active) {
    TakeDamage(DamageBall(hp, Position(), true, BallType::B_17));
    if (!InPlay()) return;
  } else {
    // The half taken away is rounded down, so an odd heal keeps the larger part: 7 becomes 4, and
    // 1 stays 1.
    if (Powerups().P105Active) hp -= hp / 2;
    Model().AddHps(hp);
  }

  if (hp > 0) Bus().Dispatch(EventKey::EventEnemyHealsHP{hp, Position()});
  parts.gauge->Refill(before, Model());
  if (tDelayHeal.IsActive()) return;
  Level().vfxHub->EnemyHeal(*this);
  // The callback is empty because only the running time matters: while it is active, further heals
  // return above.
  tDelayHeal = After(kHealShowSeconds, [] {});
}

// Goes round TakeDamage, so neither a shield nor an unfinished entrance prevents it.
void Enemy::KillByBoss() {
  if (InPlay()) SetDeath();
}

void Enemy::LogDamage() const { Log::Warning("{}: {}", GetNode().Name(), Model().damage); }

// The HP is zeroed because an instant kill or a shatter can leave some. The hub loses the enemy
// now, but its cell is held until OnDeath calls LeaveBoard.
void Enemy::SetDeath() {
  Model().data.Hp = 0;
  tMove.Kill();
  Level().enemyHub->Remove(*this);
}

// The events go out before LeaveBoard, so their listeners run before this function clears
// girdNote.
void Enemy::OnDeath() {
  Bus().Dispatch(EventKey::EnemyDied{IsBoss(), Type()});
  Bus().Dispatch(EventKey::EventDoTask{TypeMission::EE, 1});
  DebuffControl().Pool();
  Animation().Die();
  Level().vfxHub->SpawnVfx(IsBoss() ? Vfx::BossDie : Vfx::EnemyDie, Position());
  if (!Control().KillOnSpawnBoss()) {
    Bus().Dispatch(EventKey::EnemyEventDeath{ItemType::Coin, Position()});
  }
  Bus().Dispatch(EventKey::EnemyDieInfo{*this});

  // HasLeft is true from here, which is what EnemiesActionManager waits for in a dead enemy. The
  // cell is free before the skill's death effect runs, and LastNote still names it.
  LeaveBoard();
  if (IsBoss()) Level().enemyHub->OnBossDeath(*this);
  Skill().EventDeath();
}

}  // namespace vantor
