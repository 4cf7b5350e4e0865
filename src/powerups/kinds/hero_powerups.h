#pragma once

#include <array>

#include "powerups/kinds/powerup_class.h"

namespace vantor {

class PlayerModel;

// The powerups that follow the hero through a run, and so keep a state of their own.

/// Raises the maximum HP, and heals a share of the current HP.
class HpUp final : public PowerupBase {
  void Active(Acquired how) override;
  std::string Details() const override;

  int hpBase = 0;
};

/// Heals when it is taken, and on every fifth wave.
class Tonic final : public PowerupBase {
 public:
  void OnEnable() override;

 private:
  void Active(Acquired how) override;
  std::string Details() const override;
};

/// Makes the hero immune until the wave after a hit, and again five waves later.
class InvincibleShield final : public PowerupBase {
 public:
  void OnEnable() override;

 private:
  void Active(Acquired how) override;
  std::string Details() const override;
  void AddRound();
  void ActiveShield(bool status);

  /// The waves counted since the shield went down.
  int round = 0;
  bool playerTakeDamage = false;
};

/// One free revive. Its stack is 0 once that is spent, which keeps it spent in a resumed run.
class FreeRevive final : public PowerupBase {
 public:
  int Stack() const override;
  void SetStack(int value) override;

 private:
  void Active(Acquired) override { SetStack(1); }
};

/// Adds its `percent` to the hero's damage for as long as the hero's HP is in a certain state.
class HpStateDamage final : public PowerupBase {
 public:
  struct State {
    /// Sent whenever the state may have changed.
    int event;
    bool (PlayerModel::*holds)() const;
    /// Has the hero look at the state, show its aura and send that event.
    void (PlayerModel::*announce)();
  };
  static const State kFull;
  static const State kLow;

  explicit HpStateDamage(State state) : state(state) {}
  void OnEnable() override;

 private:
  void Active(Acquired how) override;
  void Follow();

  State state;
  /// What it has added to the hero's damage at present.
  int bonus = 0;
};

/// Tosses a coin between two boons as each turn begins, and takes the last turn's back.
class TurnBoon final : public PowerupBase {
 public:
  /// Gives a boon, or takes it back.
  using Boon = std::function<void(PowerupModel&, bool on)>;

  static Boon Damage(int percent);
  /// A share of the current HP, which stays.
  static Boon Heal(int percent);
  static Boon BossGuard();

  TurnBoon(Boon heads, Boon tails) : boons{std::move(heads), std::move(tails)} {}
  void OnEnable() override;

 private:
  void Toss();

  std::array<Boon, 2> boons;
  Boon inForce;
};

}  // namespace vantor
