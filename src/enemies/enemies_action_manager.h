#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace vantor {

class Enemy;
class Item;
enum class EnemyPhase;

/// Runs the phases of the enemies' turn, one at a time. Each calls back exactly once: when all
/// whom it started have reported, died or left, or at once when it has nobody to start.
class EnemiesActionManager final : public Behaviour {
 public:
  using Callback = std::function<void()>;

  void EventEnemiesDebuff(Callback completed);
  void EventBossSkill(Callback completed);
  void EventUnitSkill(Callback completed);
  void EventBossAttack(Callback completed);
  void EventUnitAttack(Callback completed);
  void EventBossMove(Callback completed);
  /// After a pause, the units and the items on cells step forward.
  void EventEnemiesMove(Callback completed);

  /// Readies every enemy for a new turn.
  void Poolling();
  /// An item has finished its step.
  void OnEnemiesMoveCompleted() { CheckCompleted(); }

  void OnCreate() override;
  void Update() override { CheckCompleted(); }

 private:
  /// A phase under way, and those whom it waits for.
  struct Running {
    EnemyPhase phase;
    std::vector<Ref<Enemy>> enemies;
    std::vector<Ref<Item>> items;
    Callback completed;
  };

  void RunPhase(EnemyPhase phase, std::vector<Ref<Enemy>> enemies,
                const std::function<void(Enemy&)>& start, Callback completed);
  void MoveUnitsAndItems(Callback completed);
  void CheckCompleted();
  /// Forgets the phase without calling back.
  void Abandon();

  std::optional<Running> running;
  /// A unit has used its skill in this turn, so the attacks end with a breath.
  bool skillUsed = false;
  Tween tDelay;
};

EnemiesActionManager& BuildEnemiesActionManager(Node& parent);

}  // namespace vantor
