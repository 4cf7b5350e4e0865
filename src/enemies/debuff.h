#pragma once

#include <array>
#include <functional>
#include <optional>

#include "data/kinds/ball_type.h"
#include "data/kinds/debuff_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class DebuffLooks;
class Enemy;

/// The ailments of one enemy, each with the waves that it has left. They tick at a wave's start.
class Debuff final : public Behaviour {
 public:
  Debuff(Enemy& enemy, DebuffLooks& looks);

  bool Has(DebuffType type) const { return Turns(type) > 0; }
  bool HasDebuff() const;
  bool IsFrozen() const { return Has(DebuffType::Frozen); }
  bool IsBurning() const { return Has(DebuffType::Burn); }
  bool IsStatic() const { return Has(DebuffType::Static); }
  bool IsPierce() const { return Has(DebuffType::Pierce); }
  bool IsBleed() const { return Has(DebuffType::Bleed); }
  bool IsWeak() const { return Has(DebuffType::Weak); }
  /// Held in place; in the last row it holds the wave back too.
  bool IgnoreMove() const { return IsFrozen() || IsStatic(); }
  bool IgnoreWave() const { return IgnoreMove(); }
  int StackBleed() const { return ailments.stackBleed; }
  int StackPierce() const { return ailments.stackPierce; }

  /// Applies or renews one of the six ailments; a burn is never renewed.
  void SetDebuff(DebuffType type);
  /// Lengthens a burn, to four waves at most.
  void AddDurationBurn(int turns);
  /// Gives a burn one more tick.
  void ActiveTyphoonBurn(bool active) { ailments.isTyphoonBurn = active; }
  /// Arms a blast of ice for the end of its freeze.
  void DealDamageShapePlusOnDeactive(int damage) { ailments.damageOnShapePlus = damage; }
  /// Show the stronger looks, once the powerups for them are on.
  void SetUltraBurn() { RefreshLooks(); }
  void SetUltraFrozen() { RefreshLooks(); }

  /// Ticks every ailment, and calls back when the last has had its effect.
  void DeActiveOnNewWave(std::function<void()> done);
  /// Clears everything.
  void Pool();

  void OnEnable() override { Pool(); }

 private:
  static constexpr std::size_t kKinds = static_cast<std::size_t>(DebuffType::Weak) + 1;

  struct Ailments {
    std::array<int, kKinds> turns{};
    int stackBleed = 1;
    int stackPierce = 1;
    bool isTyphoonBurn = false;
    std::optional<int> damageOnShapePlus;
  };

  int Turns(DebuffType type) const { return ailments.turns.at(static_cast<std::size_t>(type)); }
  int& Turns(DebuffType type) { return ailments.turns.at(static_cast<std::size_t>(type)); }
  /// Takes a turn off, and says whether that ended it.
  bool CountDown(DebuffType type);
  void TickBurn();
  void TickBleed();
  void Wound(int damage, BallType kind);
  void ShapePlusDamage();
  void RefreshLooks();

  Ref<Enemy> enemy;
  Ref<DebuffLooks> looks;
  Ailments ailments;
};

}  // namespace vantor
