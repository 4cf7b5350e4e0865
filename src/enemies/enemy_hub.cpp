// The hub's books: who is alive, the turn's chores, and the end of the battle.

#include "enemies/enemy_hub.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_templates.h"
#include "enemies/turns/enemies_action.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/resource_cache.h"

namespace vantor {
namespace {

/// With nobody left to hit, the balls hurry home.
constexpr float kClearedBallSpeed = 1.5f;
// The pause between the last sweep kill and the pooling of the balls, in a sweep that also ends
// the battle.
constexpr float kAfterSweepSeconds = 1;

/// How long after a new wave the board is looked over for free cells.
float SettleSeconds(const Enemy* boss) {
  // Without a boss a quarter of a second is enough. A boss gets half a second, or a full one if
  // its row has RunRandom set.
  if (!boss) return 0.25f;
  return boss->Model().Row().RunRandom ? 1 : 0.5f;
}

}  // namespace

EnemyHub::EnemyHub(Node& eDeath, Node& tfBullet) : eDeath(eDeath), tfBullet(tfBullet) {}

void EnemyHub::OnCreate() {
  ResourceCache::LoadAll("Prefabs/Enemies", EnemyTemplates());
  Bus().AddListener(EventKey::NewWave, *this, &EnemyHub::NewWave);
  Bus().AddListener(EventKey::None, *this, &EnemyHub::Poolling);
  Bus().AddListener(EventKey::StartAttack, *this, &EnemyHub::ResetAttack);
  Bus().AddListener(EventKey::NextAttack, *this, &EnemyHub::NextAttack);
}

// The list is a fresh copy without the empty references, so callers can loop over it while hits
// remove enemies from the run's own list.
EnemyHub::Enemies EnemyHub::AllEnemy() const {
  Enemies living;
  for (const Ref<Enemy>& enemy : run.allEnemy) {
    if (enemy) living.push_back(enemy.Get());
  }
  return living;
}

// The enemy becomes a child of the hub's node, and WinState counts those children. A newly made
// boss replaces the one in run.boss.
Enemy& EnemyHub::MakeEnemy(EnemyDefine kind) {
  Enemy& enemy = *ResourceCache::Instantiate<Enemy>(NameOf(kind), &GetNode());
  run.allEnemy.push_back(ThisLife(enemy));
  if (enemy.IsBoss()) run.boss = ThisLife(enemy);
  return enemy;
}

// The balls speed up only when this call took the enemy off the list, it died and nobody is left.
// A second call for the same enemy erases nothing, so it can't trigger the speed-up again.
void EnemyHub::Remove(Enemy& enemy) {
  if (run.boss == &enemy) run.boss = nullptr;
  const bool wasListed = std::erase(run.allEnemy, &enemy) > 0;
  if (wasListed && enemy.Died() && run.allEnemy.empty()) {
    Level().ballHub->SetSpeed(kClearedBallSpeed);
  }
}

void EnemyHub::OnBossDeath(Enemy& fallen) {
  // Remove has to run first for this boss, since it clears run.boss. If another boss holds that
  // place, the signal stays quiet.
  if (!Boss()) bossActive.Emit(false);
  if (Manager().ModePiecetrial()) {
    run.boss1ModePieceDied = true;
    Level().itemHub->SpawnItemBoss(fallen.Position());
  }
  if (run.finalBoss != &fallen) return;

  // A brood must be fought first, so the win waits at least for the next wave.
  const bool killAll = fallen.Model().Row().KillAllOnDeath();
  // The lock comes first because WinState demands it. The next call only sets canWin: when it is
  // false, a cleared board is no win until NewWave sets it again.
  SetLockSpawn(true);
  KillAllOnDeath(killAll);
  sweepBegan.Emit();
  if (!Manager().ModePiecetrial()) Bus().Dispatch(EventKey::KillAllEnemy);
  // The handle is kept so that SummonRoutine can wait for the sweep to finish.
  sweep = Run(PoolOnVictory(killAll));
}

void EnemyHub::CheckVictory() {
  if (WinState()) sweep = Run(PoolOnVictory(true));
}

// Takes the first child each frame until none is left, so KillByBoss must lead to the enemy
// leaving the node. With killAll, summons are refused from the start, or the dying could refill
// the board. Without it, summons stay allowed and the balls play on.
Routine EnemyHub::PoolOnVictory(bool killAll) {
  SetIgnoreSpawn(killAll);
  while (GetNode().ChildCount() > 0) {
    GetNode().Child(0).Get<Enemy>()->KillByBoss();
    co_await EndOfFrame();
  }
  if (!killAll) co_return;
  co_await Seconds(kAfterSweepSeconds);
  Level().ballHub->PoolAll();
}

// Pending summons are not children yet, so without their count the battle could be won with a unit
// still in the air.
bool EnemyHub::WinState() {
  const bool cleared = GetNode().ChildCount() == 0 && run.pendingSummons == 0;
  const bool won = cleared && run.canWin && run.lockSpawn;
  if (won) SetVictory(true);
  return won;
}

void EnemyHub::PoolEnemy() {
  for (const Ref<Node>& child : eDeath->Children()) {
    if (auto* enemy = child->Get<Enemy>(); enemy->Died()) enemy->SetRycecle();
  }
}

// Numbers the strikers without gaps: enemies in columns 1, 3 and 4 get 0, 1 and 2, and the result
// is 3.
int EnemyHub::GetDelayOnOutAttack() {
  int count = 0;
  for (int col = 0; col < kBoardColumns; ++col) {
    if (Enemy* enemy = Level().gird->GetGirdById(kBoardRows - 1, col)->LivingEnemy()) {
      enemy->Action().indexOutAttack = count++;
    }
  }
  return count;
}

void EnemyHub::ResetNote() {
  Level().gird->Poolling();
  Bus().Dispatch(EventKey::SetNote);
}

void EnemyHub::NewWave() {
  run.canWin = true;
  ResetNote();
  if (Boss()) Bus().Dispatch(EventKey::EventBoss);
  After(SettleSeconds(Boss()), [] { Level().gird->GetNotesAvailable(); });
}

void EnemyHub::ResetAttack() {
  ResetNote();
  for (const Ref<GirdNote>& cell : Level().gird->listNote) cell->PreAttack();
  run.indexAttack = 0;
  NextAttack();
}

// Each NextAttack event moves the attack on by one cell, and events outside such an attack are
// ignored. The index advances before Attack runs, so an attack that raises the event at once finds
// the next cell and not its own.
void EnemyHub::NextAttack() {
  if (!AttackStarted()) return;
  if (*run.indexAttack < kCellCount) {
    return Level().gird->listNote.at((*run.indexAttack)++)->Attack();
  }
  // Reset before the dispatch, so that listeners to EndAttack already see AttackStarted as false.
  run.indexAttack.reset();
  Bus().Dispatch(EventKey::EndAttack);
}

// The routines stop before the state is renewed. A summon resumed afterwards would lower a
// pendingSummons count that has already gone back to zero.
void EnemyHub::Poolling() {
  StopRoutines();
  tSpawn.Kill();
  run = {};
  SweepChildren(GetNode());
  SweepChildren(*eDeath);
  SweepChildren(*tfBullet);
}

// The two holders are siblings of the hub, not children, so corpses and bullets don't keep
// WinState from seeing an empty board.
EnemyHub& BuildEnemyHub(Node& parent) {
  Node& eDeath = parent.AddChild("DeadEnemies");
  Node& tfBullet = parent.AddChild("EnemyBullets");
  return parent.AddChild("EnemyHub").Add<EnemyHub>(eDeath, tfBullet);
}

}  // namespace vantor
