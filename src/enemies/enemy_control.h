#pragma once

#include <algorithm>
#include <utility>

#include "enemies/enemy_model.h"

namespace vantor {

/// What an enemy is doing.
enum class EnemyState { Appear, Idle, Hit, Move, Attack, Death };

/// An enemy's state and counters. It ranks what is asked of the enemy: death is final, and nothing
/// less than death interrupts an entrance, a move or an attack, since the turn waits for those.
class EnemyControl final : public BaseControl<EnemyModel> {
 public:
  static constexpr int kMostFlares = 3;

  /// Starts a new life, in its entrance.
  void InitReaction() { life = {}; }

  EnemyState State() const;
  bool Death() const { return Model().Died(); }
  /// Alive, and doing nothing that the turn waits for.
  bool IsAtRest() const { return State() == EnemyState::Idle || State() == EnemyState::Hit; }

  void SetMoving(bool on) { life.moving = on; }
  void SetAttacking(bool on) { life.attacking = on; }
  void SetFlinching(bool on) { life.flinching = on; }

  /// It has died, struck the hero or been swept away, and is no part of the battle any more.
  bool HasLeft() const { return life.left; }
  void SetLeft() { life.left = true; }

  /// A hit, like a death, is acted on late in the frame, when its ball has finished its work.
  void SetHit() { life.hitPending = true; }
  bool TakePendingHit() { return std::exchange(life.hitPending, false); }

  /// One for each burn by lava.
  int FlareStack() const { return life.flareStack; }
  void AddFlare() { life.flareStack = std::min(life.flareStack + 1, kMostFlares); }

  /// Whether it has cells still to be pushed back, which happens at its next hit.
  bool OnPushUp() const { return life.coutPushUp > 0; }
  void SetOnPushUp(int quantity, bool reset = false) {
    life.coutPushUp = reset ? 0 : life.coutPushUp + quantity;
  }
  int TakePushes() { return std::exchange(life.coutPushUp, 0); }

  /// Crushed by a landing boss, it drops nothing.
  bool KillOnSpawnBoss() const { return life.killOnSpawnBoss; }
  void SetKillOnSpawnBoss() { life.killOnSpawnBoss = true; }

 private:
  struct Life {
    bool moving = false;
    bool attacking = false;
    bool flinching = false;
    bool hitPending = false;
    bool left = false;
    bool killOnSpawnBoss = false;
    int flareStack = 0;
    int coutPushUp = 0;
  };

  Life life;
};

inline EnemyState EnemyControl::State() const {
  if (Death()) return EnemyState::Death;
  if (!Model().initCompleted) return EnemyState::Appear;
  if (life.attacking) return EnemyState::Attack;
  if (life.moving) return EnemyState::Move;
  return life.flinching ? EnemyState::Hit : EnemyState::Idle;
}

}  // namespace vantor
