#include "enemies/enemies_action_manager.h"

#include <ranges>

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/items/item.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/turns/enemies_action.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

using Roster = std::vector<Ref<Enemy>>;

constexpr float kBeforeMoveSeconds = 0.5f;
constexpr float kAfterSkillsSeconds = 0.5f;

/// The enemies of those cells that pass the test, in the cells' order.
template <class Cells, class Test>
Roster EnemiesOn(Cells&& cells, Test test) {
  Roster roster;
  for (const Ref<GirdNote>& cell : cells) {
    if (Enemy* enemy = cell->LivingEnemy(); enemy && test(*enemy)) {
      roster.push_back(ThisLife(*enemy));
    }
  }
  return roster;
}

const auto& FarCellsFirst() { return Level().gird->listNote; }
auto NearCellsFirst() { return Level().gird->listNote | std::views::reverse; }

Roster TheBoss() {
  Enemy* boss = Level().enemyHub->Boss();
  return boss ? Roster{ThisLife(*boss)} : Roster{};
}

/// Readies an enemy for its step, and says whether it is still there to take it: those who went
/// before it may have killed it, and so may the cell that it was about to land on.
bool Ready(const Ref<Enemy>& enemy, EnemyPhase phase) {
  if (!enemy || !enemy->InPlay()) return false;
  enemy->FinishMotion();
  enemy->Action().Begin(phase);
  return enemy->InPlay();
}

bool IsDone(const Ref<Enemy>& enemy, EnemyPhase phase) {
  if (!enemy) return true;
  // A death is over once it has had its effects, late in its frame.
  return enemy->Died() ? enemy->Control().HasLeft() : enemy->Action().Completed(phase);
}

}  // namespace

void EnemiesActionManager::OnCreate() {
  Bus().AddListener(EventKey::None, *this, &EnemiesActionManager::Abandon);
}

void EnemiesActionManager::EventEnemiesDebuff(Callback completed) {
  const auto ailing = [](Enemy& enemy) { return enemy.DebuffControl().HasDebuff(); };
  RunPhase(EnemyPhase::Debuff, EnemiesOn(NearCellsFirst(), ailing), &Enemy::UnDebuff,
           std::move(completed));
}

void EnemiesActionManager::EventBossSkill(Callback completed) {
  const auto cast = [](Enemy& boss) { boss.Action().ActiveSkill(); };
  RunPhase(EnemyPhase::Skill, TheBoss(), cast, std::move(completed));
}

void EnemiesActionManager::EventUnitSkill(Callback completed) {
  skillUsed = false;
  const auto cast = [this](Enemy& unit) { skillUsed |= unit.Action().ActiveSkill(); };
  const auto isUnit = [](Enemy& enemy) { return !enemy.IsBoss(); };
  RunPhase(EnemyPhase::Skill, EnemiesOn(FarCellsFirst(), isUnit), cast, std::move(completed));
}

void EnemiesActionManager::EventBossAttack(Callback completed) {
  RunPhase(EnemyPhase::Attack, TheBoss(), &Enemy::CheckAttack, std::move(completed));
}

void EnemiesActionManager::EventUnitAttack(Callback completed) {
  Roster attackers = EnemiesOn(
      FarCellsFirst(), [](Enemy& enemy) { return !enemy.IsBoss() && enemy.Action().TurnAttack(); });
  if (skillUsed && !attackers.empty()) {
    completed = [this, completed] { tDelay = After(kAfterSkillsSeconds, completed); };
  }
  RunPhase(EnemyPhase::Attack, std::move(attackers), &Enemy::CheckAttack, std::move(completed));
}

void EnemiesActionManager::EventBossMove(Callback completed) {
  RunPhase(EnemyPhase::Move, TheBoss(), &Enemy::BossMove, std::move(completed));
}

void EnemiesActionManager::EventEnemiesMove(Callback completed) {
  tDelay = After(kBeforeMoveSeconds, [this, completed] { MoveUnitsAndItems(completed); });
}

void EnemiesActionManager::MoveUnitsAndItems(Callback completed) {
  struct Tenants {
    GirdNote* cell;
    Ref<Enemy> enemy;
    Ref<Item> item;
  };
  // All are listed before any moves, or one that steps aside would be met again. The nearest go
  // first, to free their cells for those behind.
  std::vector<Tenants> board;
  for (const Ref<GirdNote>& cell : NearCellsFirst()) {
    board.push_back({cell.Get(), cell->enemy.ThisLife(), cell->item.ThisLife()});
  }

  Running phase{EnemyPhase::Move, {}, {}, std::move(completed)};
  for (const auto& [cell, enemy, item] : board) {
    const bool walks = enemy && !enemy->IsBoss() && !enemy->DebuffControl().IgnoreMove();
    if (walks && Ready(enemy, EnemyPhase::Move)) {
      phase.enemies.push_back(enemy);
      enemy->UnitMove();
    }
    if (item) {
      phase.items.push_back(item);
      item->Move(cell);
    }
  }
  running = std::move(phase);
  CheckCompleted();
}

void EnemiesActionManager::RunPhase(EnemyPhase phase, Roster enemies,
                                    const std::function<void(Enemy&)>& start, Callback completed) {
  for (const Ref<Enemy>& enemy : enemies) {
    if (Ready(enemy, phase)) start(*enemy);
  }
  // Only now can a report end the phase.
  running = Running{phase, std::move(enemies), {}, std::move(completed)};
  CheckCompleted();
}

void EnemiesActionManager::CheckCompleted() {
  if (!running) return;
  const auto enemyDone = [this](const Ref<Enemy>& enemy) { return IsDone(enemy, running->phase); };
  const auto itemDone = [](const Ref<Item>& item) { return !item || item->MoveCompleted(); };
  if (std::ranges::all_of(running->enemies, enemyDone) &&
      std::ranges::all_of(running->items, itemDone)) {
    std::exchange(running, std::nullopt)->completed();
  }
}

void EnemiesActionManager::Poolling() {
  Abandon();
  for (Enemy* enemy : Level().enemyHub->AllEnemy()) enemy->Action().Poolling();
}

void EnemiesActionManager::Abandon() {
  running.reset();
  tDelay.Kill();
}

EnemiesActionManager& BuildEnemiesActionManager(Node& parent) {
  return parent.AddChild("EnemiesActionManager").Add<EnemiesActionManager>();
}

}  // namespace vantor
