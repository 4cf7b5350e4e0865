/*
 * Adds explosive and single-use effects to the basic hit. The missile ball launches rockets that
 * report back through a callback when they land. The one-shot kinds share a hit counter: they
 * discharge while it is within `maxHit`, and turn into `B_0` on the last special hit.
 */
#include "board/skills/blast_skills.h"

#include "battle/level_manager.h"
#include "board/attacks/area_hit.h"
#include "board/attacks/ball_bomd.h"
#include "board/attacks/rocket.h"
#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_ball.h"
#include "board/damage/damage_factory.h"
#include "board/run_rules.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"

namespace vantor {

void B6Skill::ActiveSkill(Enemy& enemy) {
  BallSkill::ActiveSkill(enemy);
  // The passives ran inside the call above, so a missile fired by the level 4 passive carries the
  // damage before this doubling, while those below carry the doubled one.
  MultiplyDamage(2);
  FireRocket();
  if (Powers().P41Active) FireRocket();
}

void B6Skill::PassiveLevel8(Enemy& enemy) {
  if (targetCell) BallBomd::DealDamage(*targetCell, {damage, enemy.Position(), false});
}

void B6Skill::FireRocket() {
  isX3 = level >= 12 && Roll(25);
  // The missile may land after this ball has come home.
  const auto explode = [self = Ref<B6Skill>(this)](GirdNote* cell) {
    // The reference is empty if the skill is gone by the time the missile lands, and the blast is
    // then dropped.
    if (self) self->Explode3x3(cell);
  };
  Rocket::Spawn(Level().ballHub->GetNode(), ball->Position())
      .Attack(ball->Position(), static_cast<float>(damage), explode, isX3);
}

void B6Skill::Explode3x3(GirdNote* cell) const {
  if (!cell || !isX3) return;
  HitArea(EnemyHub::GetNotesOnSquare(*cell, 1),
          DamageBall(DamageFactory::GetBallDamage(BallType::B_6)));
}

void OneShotSkill::OnEnable() {
  // Set back on every enable, so a reused ball starts with its special hits unspent.
  countChanagerBall = 0;
  maxHit = 1;
}

void OneShotSkill::ActiveSkill(Enemy& enemy) {
  // Counted before the base call, whose level 4 passive may raise `maxHit` to 2. Below level 4 the
  // first hit gives 1 == 1 and changes the ball; from level 4 it gives 1 against 2, and the second
  // hit changes it.
  ++countChanagerBall;
  BallSkill::ActiveSkill(enemy);
  if (IsSpent()) return;
  Discharge();
  // A blast that wins the battle has swept this ball away.
  if (countChanagerBall == maxHit && IsLive()) ball->ChanagerBall(BallType::B_0);
}

void B11Skill::OnEnable() {
  // The base must run as well, or the hit counter would keep its old value.
  OneShotSkill::OnEnable();
  isBurn = x2DamageExplotion = false;
}

void B11Skill::Discharge() {
  if (!targetCell) return;
  DamageBall blast(DamageFactory::Times(DamageFactory::GetBallDamage(BallType::B_11),
                                        x2DamageExplotion ? 12 : 6));
  blast.ballType = BallType::B_11;
  BallBomd::ShowBlast(target->Position());
  BallBomd::DealDamage(*targetCell, blast);
}

void B12Skill::OnEnable() {
  OneShotSkill::OnEnable();
  percentKill = 0;
}

}  // namespace vantor
