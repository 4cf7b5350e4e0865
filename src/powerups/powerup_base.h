#pragma once

#include <functional>
#include <string>

#include "data/kinds/powerup_type.h"
#include "powerups/powerup_model.h"

namespace vantor {

/// How a powerup comes into a run. A resumed run already has the balls and the HP that the pick
/// gave, so they are not given again.
enum class Acquired { Picked, Restored };

class PowerupBase;

/// The numbers that a designer gives a class when binding it to a type.
struct PowerupTuning {
  int percent = 0;
  int quantity = 0;
};

/// What a class of powerup has, whichever shape it takes.
struct PowerupTraits {
  /// Its own test of whether it suits the player; none means always.
  std::function<bool()> offerable{};
  /// What it adds to the developer's read-out.
  std::function<std::string(const PowerupBase&)> info{};
};

/// One powerup that the run holds. It lives under the hub from its pick to the end of the battle,
/// and listens to the battle from the moment it is enabled, which is before `Init`.
class PowerupBase : public BaseView<PowerupModel>, public IPoolable {
 public:
  PowerupType Type() const { return type; }
  void SetType(PowerupType value) { type = value; }
  /// 1 while it is in force; the snapshot saves it.
  virtual int Stack() const { return stack; }
  virtual void SetStack(int value) { stack = value; }
  const PowerupTuning& Tuning() const { return tuning; }
  /// For its template.
  void Configure(PowerupTraits classTraits, PowerupTuning values);

  /// Puts it in force.
  void Init(Acquired how);
  /// The class's own test of whether it suits the player. Offers go by the catalogue instead.
  bool CanOnActive() const { return !traits.offerable || traits.offerable(); }
  /// The developer's read-out.
  std::string GetInfo() const;

  void OnSpawnCallback() override { stack = 0; }
  void OnRecycleCallback() override { stack = 0; }
  void OnDisable() override;

 protected:
  /// What it does at once.
  virtual void Active(Acquired /*how*/) {}
  /// What its present state adds to the developer's read-out.
  virtual std::string Details() const { return traits.info ? traits.info(*this) : std::string(); }

 private:
  PowerupType type = PowerupType::NumberOfTypes;
  int stack = 0;
  PowerupTraits traits;
  PowerupTuning tuning;
};

}  // namespace vantor
