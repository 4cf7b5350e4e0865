// An enemy's life: how it enters, where it stands and how it leaves.

#include "enemies/enemy.h"

#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "board/cells/gird_boss.h"
#include "enemies/enemy_hub.h"
#include "enemies/looks/enemy_animation.h"
#include "enemies/looks/enemy_gauge.h"
#include "enemies/skills/enemy_especially.h"
#include "enemies/turns/enemies_action.h"
#include "engine/physics/collider.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kDropHeight = 3;
constexpr float kDropSeconds = 0.2f;
constexpr float kSummonHeight = 1.5f;
constexpr float kSummonSeconds = 0.4f;
constexpr float kRecycleSeconds = 0.2f;

}  // namespace

Enemy::Enemy(EnemyDefine kind) {
  SetModelAndControl();
  Model().GetSkill(kind);
}

void Enemy::OnCreate() {
  Animation().hitCompleted.Connect(*this, &Enemy::SetIdle);
  Animation().attackKeyFrame.Connect(Action(), &EnemiesAction::EventAttack);
  Animation().attackCompleted.Connect(*this, &Enemy::AttackCompleted);
}

// A new life begins here. With initCompleted false the state is Appear, so LoseHp takes no HP
// until FinishEntrance sets it. The collider is switched on again because LeaveBoard switched it
// off.
void Enemy::OnEnable() {
  Control().InitReaction();
  Model().initCompleted = false;
  parts.col->SetEnabled(true);

  Bus().AddListener(EventKey::SetNote, *this, &Enemy::RefeshNote);
  Bus().AddListener(EventKey::Pause, *this, [this] { tMove.Pause(); });
  Bus().AddListener(EventKey::Resume, *this, [this] { tMove.Play(); });
  // Bosses never subscribe, so this event kills units only.
  if (!IsBoss()) Bus().AddListener(EventKey::KillAllEnemy, *this, &Enemy::KillByBoss);
}

void Enemy::OnDisable() { Bus().RemoveListeners(*this); }

// OnDeath ends up in LeaveBoard, which sets the left flag, and the check at the top then keeps a
// death from being handled twice. If a hit and a death fall in one frame, ActionHit sees the death
// and shows no flinch.
void Enemy::LateUpdate() {
  if (Control().HasLeft()) return;
  if (Control().TakePendingHit()) ActionHit();
  if (Died()) OnDeath();
}

// The cell is taken before the drop starts, since GetNotePostion reads it to find where the drop
// must end.
void Enemy::Init(GirdNote& note, int hp, std::function<void()> appeared) {
  BeginEntrance(note, hp);
  const Vec2 place = GetNotePostion();
  GetNode().SetPosition(place + Vec2{0, kDropHeight});
  Animation().Enter(EnemyClip::kAppear, kDropSeconds);
  SetMotion(Tween::Move(GetNode(), place, kDropSeconds)
                .Ease(Ease::Linear)
                .OnComplete([this, appeared = std::move(appeared)] { FinishEntrance(appeared); }));
}

void Enemy::InitSummon(GirdNote& note, int hp) {
  BeginEntrance(note, hp);
  const Vec2 place = GetNotePostion();
  GetNode().SetPosition(place);
  Animation().Enter(EnemyClip::kSummoned, kSummonSeconds);
  SetMotion(Tween::Jump(GetNode(), place, kSummonHeight, kSummonSeconds).OnComplete([this] {
    FinishEntrance({});
  }));
}

// A boss needs a note whose girdBoss is set, for its block is read from there. The HP comes first,
// so that the gauge shows this life's value.
void Enemy::BeginEntrance(GirdNote& note, int hp) {
  Model().GetData(hp);
  parts.gauge->Show(Model());
  if (IsBoss()) {
    SetGirdBoss(*note.girdBoss, Model().Row().RunRandom);
  } else {
    SetGirdNote(note);
  }
}

void Enemy::FinishEntrance(const std::function<void()>& appeared) {
  // This must precede SetIdle, which does nothing while the state is still Appear.
  Model().initCompleted = true;
  SetIdle();
  Level().vfxHub->SpawnVfx(Vfx::EnemyAppear, Position());
  PlaySfx(SfxDefine::EnemSpawn);
  if (appeared) appeared();

  if (IsBoss()) {
    girdBoss->OnSelected();
    Level().enemyHub->bossActive.Emit(true);
  } else {
    girdNote->EnemySelected(this);
  }
}

// Overwrites the HP that the entrance gave. Weak is the last ailment, so a saved value above it
// means none and is not passed on to SetDebuff.
void Enemy::LoadDataRezone(const EnemyRezone& saved) {
  Model().data = {saved.hp, saved.hpDefault};
  if (saved.debuff <= DebuffType::Weak) DebuffControl().SetDebuff(saved.debuff);
  parts.gauge->Show(Model());
}

bool Enemy::AtExit() const {
  if (!girdNote) return false;
  return IsBoss() ? girdBoss->Out() : girdNote->Out();
}

Vec2 Enemy::GetNotePostion() const { return IsBoss() ? girdBoss->Postion() : girdNote->Position(); }

// FreeNote has to run while girdNote still names the old cell, or that cell would keep this enemy
// as its tenant.
void Enemy::SetGirdNote(GirdNote& note) {
  FreeNote();
  girdNote = lastNote = note;
  note.SetNoteData(*this);
}

void Enemy::SetGirdBoss(GirdBoss& block, bool teleport) {
  FreeNote();
  // The block notes who stands on it before the boss takes its first cell from them.
  block.SetGirdNote(teleport, *this);
  girdBoss = block;
  girdNote = lastNote = block.n1;
  girdNote->SetNoteData(*this);
}

// Takes the same place once more, so that the cell data is written anew. FreeNote leaves girdNote
// and girdBoss set, which is why they can still be used as the target here.
void Enemy::RefeshNote() {
  if (!InPlay() || !girdNote) return;
  if (!IsBoss()) return SetGirdNote(*girdNote);
  SetGirdBoss(*girdBoss, false);
  girdBoss->EnemySelected(this);
}

void Enemy::FreeNote() {
  // A cell that it no longer holds may have a new tenant, and so may the cell of a dead enemy.
  if (girdNote && girdNote->enemy == this) girdNote->enemy = nullptr;
  if (!girdBoss) return;
  for (GirdNote* cell : girdBoss->Cells()) cell->ResetBoss();
}

// The flag is set first, so a second call returns at once. FreeNote reads both places and so must
// come before they are cleared. lastNote is kept, as effects that follow a death may still ask for
// the cell.
void Enemy::LeaveBoard() {
  if (Control().HasLeft()) return;
  Control().SetLeft();
  tMove.Kill();
  FreeNote();
  girdNote = nullptr;
  girdBoss = nullptr;

  DebuffControl().Pool();
  parts.col->SetEnabled(false);
  parts.gauge->Hide();
  Level().enemyHub->Remove(*this);
  GetNode().SetParent(&Level().enemyHub->EDeath());
}

// The first call kills whatever carried the enemy and starts the fade. In a second call LeaveBoard
// returns early and leaves that fade running, so it is found active and not started again.
void Enemy::SetRycecle() {
  LeaveBoard();
  if (tMove.IsActive()) return;  // It is fading already.
  SetMotion(Animation().Fade(0, kRecycleSeconds).OnComplete([this] { SetPoolObject(); }));
}

void Enemy::SetPoolObject() {
  LeaveBoard();
  ReturnToPool();
}

void Enemy::KillByReviva() {
  if (!IsBoss()) SetPoolObject();
}

// A flinch counts as rest, so the end of the hit clip leads back here and clears it. During an
// entrance, a move or an attack nothing changes. A hidden or stone enemy holds its own pose in
// place of the resting clip.
void Enemy::SetIdle() {
  if (!InPlay() || !Control().IsAtRest()) return;
  Control().SetFlinching(false);
  Animation().SetOrder(IsBoss() ? EnemyOrder::kRaised : girdNote->SortOrder());
  if (Especially() && Especially()->IsShifted()) return Especially()->HoldPose();
  Animation().Loop(Action().RestClip());
}

// One tween at a time carries the enemy; the old one is killed so that two never pull at the same
// node.
void Enemy::SetMotion(Tween motion) {
  tMove.Kill();
  tMove = std::move(motion);
}

}  // namespace vantor
