// An enemy's steps: its walks, jumps, teleports and attacks, and the tick of its debuffs.

#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "board/cells/gird_view.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_animation.h"
#include "enemies/skills/enemy_especially.h"
#include "enemies/turns/enemies_action.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kWalkSeconds = 0.667f;
constexpr float kPushSpeedFactor = 3;
constexpr float kJumpHeight = 4;
constexpr float kJumpSeconds = 0.75f;
constexpr float kTeleportFadeSeconds = 0.25f;

constexpr float kStrikeHeight = 1.75f;
/// In world units a second.
constexpr float kFlightSpeed = 30;
constexpr float kFlightGapSeconds = 0.5f;
constexpr float kDepartSeconds = 0.5f;
constexpr float kReturnSeconds = 0.15f;

}  // namespace

// A null goal means either that a debuff holds the unit or that the grid has no cell to offer.
// Both end in MoveCompleted, so the action still hears that the move is done. The new cell is
// taken before the tween is made, because the walk and the jump aim at GetNotePostion().
void Enemy::UnitMove() {
  const bool random = Model().Row().RunRandom;
  GirdNote* next = nullptr;
  if (!DebuffControl().IgnoreMove()) {
    next = random ? Level().gird->GetRandomNoteOut() : girdNote->GetNextNote();
  }
  if (!next) return MoveCompleted(DebuffControl().IsFrozen());
  SetGirdNote(*next);
  random ? ActionRandomMove() : ActionMove(1);
}

void Enemy::BossMove() {
  const bool random = Model().Row().RunRandom;
  GirdBoss* next = nullptr;
  if (!DebuffControl().IgnoreMove()) {
    next = random ? Level().gird->GirdBoss() : Level().gird->GetNextGirdBoss(*girdBoss);
  }
  if (!next) return MoveCompleted(DebuffControl().IsFrozen());

  // The old block is reset while girdBoss still points to it; after SetGirdBoss it could no longer
  // be reached from here.
  girdBoss->ResetNote(random);
  SetGirdBoss(*next, random);
  next->EnemySelected(this);
  // Arriving on the block may take the boss out of play, and then no motion may start.
  if (!InPlay()) return;
  random ? Teleport(*next) : ActionMove(1);
}

void Enemy::ActionPushUp() {
  if (!InPlay() || !Control().IsAtRest()) return;
  // The pushes are taken before the test for bosses and frost, so an enemy that cannot be pushed
  // loses them. One that is not at rest returned earlier and leaves them untouched.
  const int pushes = Control().TakePushes();
  if (IsBoss() || DebuffControl().IsFrozen()) return;
  GetBackNoteNormal(pushes);
  ActionMove(kPushSpeedFactor);
}

// Goes back cell by cell and stops where there is none behind: 3 pushes with 1 cell behind it move
// the unit by 1.
void Enemy::GetBackNoteNormal(int pushes) {
  for (; pushes > 0 && girdNote->GetBackNote(); --pushes) SetGirdNote(*girdNote->GetBackNote());
}

void Enemy::JumpByBoss() {
  if (!InPlay() || IsBoss()) return;
  GirdNote* refuge = Level().gird->GetGirdOut();
  if (!refuge) {
    // The mark is set first, so that it already stands while SetDeath runs.
    Control().SetKillOnSpawnBoss();
    return SetDeath();
  }
  SetGirdNote(*refuge);
  // The old motion is ended before the jump replaces it. Its end may take the unit out of play,
  // hence the second InPlay test.
  FinishMotion();
  if (InPlay()) ActionRandomMove();
}

// The common start of walks, jumps and teleports. The moving flag set here is cleared by
// MoveCompleted, so every motion passed in has to end there.
void Enemy::BeginMove(Tween motion) {
  // A skill whose bullet has landed has reported, so the tail of its clip can be cut.
  Control().SetAttacking(false);
  Control().SetMoving(true);
  Animation().Loop(EnemyClip::kMove);
  SetMotion(std::move(motion));
}

void Enemy::ActionMove(float speedFactor) {
  Level().vfxHub->SpawnVfx(Vfx::EnemyMove, Position());
  BeginMove(Tween::Move(GetNode(), GetNotePostion(), kWalkSeconds / speedFactor)
                .Ease(Ease::Linear)
                .OnComplete([this] {
                  // The cell is told of the arrival before the move is reported, and MoveCompleted
                  // then checks whether the unit outlived it.
                  girdNote->EnemySelected(this);
                  MoveCompleted(false);
                }));
}

void Enemy::ActionRandomMove() {
  Animation().TakeOff();
  BeginMove(Tween::Jump(GetNode(), GetNotePostion(), kJumpHeight, kJumpSeconds).OnComplete([this] {
    Animation().TouchDown();
    JumCompleted();
  }));
}

// The boss fades out, changes place while unseen and fades in, half a second in all. The position
// is copied into the callback, so the block itself is not needed later. The snapshot is saved
// last, with the boss on its new block and the move reported.
void Enemy::Teleport(GirdBoss& block) {
  BeginMove(Tween::Sequence(GetNode())
                .Append(Animation().Fade(0, kTeleportFadeSeconds))
                .AppendCallback([this, place = block.Postion()] { GetNode().SetPosition(place); })
                .Append(Animation().Fade(1, kTeleportFadeSeconds))
                .OnComplete([this] {
                  JumCompleted();
                  Snapshot().SaveData();
                }));
}

void Enemy::JumCompleted() {
  if (IsBoss()) {
    girdBoss->OnSelected();
    girdBoss->EnemySelected(this);
  } else {
    girdNote->EnemySelected(this);
  }
  MoveCompleted(DebuffControl().IsFrozen());
}

// Where all moves end, including those that never started. An enemy that has left play reports
// nothing from here.
void Enemy::MoveCompleted(bool frozen) {
  if (!InPlay()) return;
  Control().SetMoving(false);
  Action().MoveDone(frozen);
  SetIdle();
}

void Enemy::CheckAttack() {
  // An enemy that will neither use a skill nor strike reports its attack phase as done at once,
  // since no clip will run to do it later.
  if (Action().IgnoreSkill() || Action().IgnoreBlow()) return Action().Report(EnemyPhase::Attack);
  Action().OnAttack();
}

void Enemy::SetAttack() {
  Control().SetAttacking(true);
  PlaySfx(SfxDefine::EnemyAttack);
  Animation().Attack(Action().BeginAttack());
}

void Enemy::AttackCompleted() {
  if (!InPlay()) return;
  // One that has flown at the hero goes on attacking until it is gone, or back on its block.
  if (!Action().OutAttacked()) Control().SetAttacking(false);
  Action().OnClipCompleted();
  SetIdle();
}

// Flies at the place where the hero stands at the time of the call. Flyers start half a second
// apart: index 2 waits 1 second, and 15 units of way then take 0.5 seconds. It counts as attacking
// during the wait as well. A unit gives up its cell, while a boss keeps its block to return to.
void Enemy::OutAttack() {
  Control().SetAttacking(true);
  if (!IsBoss()) FreeNote();
  const Vec2 target = Level().playerView->Position() + Vec2{0, kStrikeHeight};
  SetMotion(Tween::Move(GetNode(), target, glm::distance(Position(), target) / kFlightSpeed)
                .Ease(Ease::Linear)
                .Delay(static_cast<float>(Action().indexOutAttack) * kFlightGapSeconds)
                .OnStart([this] { Animation().TakeOff(); })
                .OnComplete([this] { Strike(); }));
}

void Enemy::Strike() {
  Animation().SetOrder(EnemyOrder::kFront);
  Level().vfxHub->EventEnemyAttackOut(Position());
  // The action learns of the flight before SetAttack asks it for the clip, and before
  // AttackCompleted asks whether it has flown.
  Action().SetOutAtack();
  SetAttack();
}

void Enemy::DealDamage() {
  Bus().Dispatch(EventKey::NextAttack);
  Bus().Dispatch(EventKey::EventPlayerTakeDamage{GetDamage(), *this});
}

// The unit leaves the board before it fades, and goes back to the pool when the fade is over.
void Enemy::UnitOutAttackCompleted() {
  DealDamage();
  LeaveBoard();
  SetMotion(Animation().Fade(0, kDepartSeconds).OnComplete([this] { SetPoolObject(); }));
}

// The return takes 0.15 seconds from any distance. The attack phase is reported after the landing,
// when the boss is no longer attacking and its move is closed.
void Enemy::BossOutAttackCompleted() {
  DealDamage();
  SetMotion(Tween::Move(GetNode(), GetNotePostion(), kReturnSeconds).OnComplete([this] {
    Control().SetAttacking(false);
    Animation().TouchDown();
    MoveCompleted(false);
    Action().Report(EnemyPhase::Attack);
  }));
}

void Enemy::UnDebuff() {
  // Both states are read before the tick, which may end them; the last line needs to know what
  // held the enemy when the tick began.
  const bool wasHeld = DebuffControl().IgnoreMove();
  const bool wasFrozen = DebuffControl().IsFrozen();
  DebuffControl().DeActiveOnNewWave([this] { Action().Report(EnemyPhase::Debuff); });
  if (!InPlay()) return;

  // A ghost in the last row shows itself, and the turn that static has cost counts as a move.
  if (girdNote->Out() && Especially() && Especially()->IsHidden()) return MoveCompleted(false);
  wasHeld ? MoveCompleted(wasFrozen) : SetIdle();
}

}  // namespace vantor
