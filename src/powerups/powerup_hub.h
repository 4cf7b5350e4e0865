#pragma once

#include <memory>
#include <vector>

#include "data/kinds/powerup_type.h"
#include "engine/scene/behaviour.h"
#include "powerups/powerup_model.h"

namespace vantor {

enum class Acquired;
class PowerupBase;
class PowerupEventClose;
struct PowerupRezone;

/// The owner of the run's powerups, and of the one model through which they change its rules.
class PowerupHub final : public Behaviour {
 public:
  PowerupModel& Model() const { return *model; }
  /// The held types, in the order taken.
  const std::vector<PowerupType>& PowerupOnActive() const { return powerupOnActive; }
  bool Holds(PowerupType type) const;
  /// None for a type that is not held.
  PowerupBase* GetPowerupBase(PowerupType type) const;

  /// Takes a powerup, unless it is held already, and lets the offers unlock what builds on it.
  void Active(PowerupType type, bool showinfo);
  /// Announces it on the banner.
  void ShowInfo(PowerupType type) const;
  /// Brings a saved run's powerups back. The hero and the balls must have been restored first.
  void LoadDataRezone(const std::vector<PowerupRezone>& rezones);
  /// Puts every powerup away. The model is cleared separately, when the next battle is set up.
  void Pooling();

  /// Rolls for a critical hit.
  bool CheckCrit() const;
  /// Rolls the run's headshot chance, and announces a success.
  bool DeathPercent() const;

  void OnCreate() override;

 private:
  friend PowerupHub& BuildPowerupHub(Node& parent);

  void Acquire(PowerupType type, Acquired how);

  std::shared_ptr<PowerupModel> model = FactorySytem::Get<PowerupModel>();
  std::vector<PowerupType> powerupOnActive;
  std::vector<Ref<PowerupBase>> powerupBases;
  Ref<PowerupEventClose> eventClose;
};

/// The hub with its `PowerupEventClose`; it also caches the templates P_1 to P_108.
PowerupHub& BuildPowerupHub(Node& parent);

}  // namespace vantor
