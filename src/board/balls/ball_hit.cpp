/*
 * Turns a ball's contacts and trigger hits into damage. OnContact, TriggerDamage and SetDamage all
 * reach StrikeOn, which drops what is not a living enemy, and Strike then builds a DamageBall from
 * the skill, the debuff rolls and the run's abilities. The hit reaches the enemy only after the
 * skill's own effects and the damageEvent listeners have run.
 */
#include "board/balls/ball.h"

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "board/balls/auto_collect_ball.h"
#include "board/balls/ball_look.h"
#include "board/cells/gird_note.h"
#include "board/geometry.h"
#include "board/skills/ball_skill.h"
#include "data/data_constants.h"
#include "data/saturate.h"
#include "data/tables/ball_default.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

Enemy* EnemyOn(const Node& touched) {
  if (touched.Tag() == Tags::kEnemy) return touched.Get<Enemy>();
  return Tags::IsEnemyPart(touched.Tag()) ? touched.Parent()->Get<Enemy>() : nullptr;
}

}  // namespace

bool Ball::NonIgnoreDamage() const { return ballSkill && ballSkill->NonIgnoreDamage(); }

// True only when a living enemy was struck. Other balls are passed over before the bump, while a
// wall bumps the look and runs ActivePowerupSkill but still gives false.
bool Ball::OnContact(const RayHit& contact) {
  Node& touched = contact.collider->GetNode();
  if (touched.Tag() == Tags::kPoolBall) return false;
  look->Bump();
  if (touched.Tag() == Tags::kWall) {
    Skill().ActivePowerupSkill();
    return false;
  }
  return StrikeOn(touched);
}

void Ball::TriggerDamage(Node& touched) { StrikeOn(touched); }

bool Ball::StrikeOn(Node& touched) {
  Enemy* enemy = EnemyOn(touched);
  if (!enemy || enemy->Died()) return false;
  Strike(*enemy);
  return true;
}

void Ball::SetDamage(Node& touched) {
  countLoop = 0;
  TriggerDamage(touched);
}

void Ball::Strike(Enemy& enemy) {
  SoundHub::Instance()->BallSound(SfxDefine::BallPhysic);
  // Taken before Damage(), because skill.Hit may end this enemy's life; the later uses test the
  // Ref again or accept null.
  const Ref<Enemy> target = ThisLife(enemy);
  DamageBall hit = Damage(enemy);
  // The skill's own blasts and beams may have finished it already.
  if (target && target->girdNote) {
    if (GirdNote* next = target->girdNote->GetNextNote()) damageEvent.Emit(*next);
  }
  const auto onKill = [this](Enemy& slain) { enemyDeathCallback.Emit(slain); };
  if (target) target->TakeDamage(hit, this, onKill);
  // Damage() may already have put the ball away, so a disabled ball reports nothing; the target
  // passed on can be null.
  if (!disabled) autoCollect->OnHit(target.Get(), durationOnPhaseMove);
}

DamageBall Ball::Damage(Enemy& enemy) {
  DamageBall hit(0, dir, enemy.Position(), Level().powerupHub->DeathPercent(), false, type);
  hit.IsBoss = enemy.IsBoss();
  hit.ballType = type;
  Bus().Dispatch(EventKey::BallTouchEnemy);
  if (fistBall && DataConstants::BallData().GetBall(type).DeathOnSetDamage) Poolling();

  BallSkill& skill = Skill();
  skill.Hit(enemy, dir);
  RollDebuffs(hit);
  hit.Damage = skill.Damage();
  // When the skill grants the headshot, the model does not roll, so ResetPercentHeadshot is not
  // sent.
  hit.HeadShot = skill.HeadShoot() || model.CheckHeadShot();
  hit.NonIgnore = skill.NonIgnoreDamage();
  skill.EnemyKilled(enemy.Model().CheckDeath(hit));
  hit.Kill = skill.OnKill();
  hit.Damage = SaturatingAdd(hit.Damage, Level().abilityHub->abilityParameter.Damage);
  return hit;
}

void Ball::RollDebuffs(DamageBall& hit) {
  if (const DeveloperSwitches& game = Switches(); game.HackDebuff) {
    hit.DebuffFrozen = game.Frozen;
    hit.DebuffBurn = game.Burn;
    hit.DebuffStatic = game.Static;
    hit.DebuffWeak = game.Weak;
    hit.DebuffPierce = game.Pierce;
    hit.DebuffBleed = game.Bleed;
    return;
  }
  BallSkill& skill = Skill();
  hit.DebuffFrozen = skill.OnDebuffFrozend();
  hit.DebuffBurn = skill.OnDebuffBurn();
  hit.DebuffBleed = skill.OnDebuffBleed();
  // The roll stands first, so Random::Rules() is drawn from even when IsStaic() is false.
  hit.DebuffStatic = model.CheckDebuffStatic() && IsStaic();
  hit.DebuffPierce = skill.SetDebuff() && IsPierce();
  hit.DebuffWeak = skill.OnDebuffWeak();
}

}  // namespace vantor
