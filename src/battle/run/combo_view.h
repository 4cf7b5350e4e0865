#pragma once

#include "engine/scene/component.h"

namespace vantor {

/// Counts the hits of one wave, and offers the drops and powerups each new count.
class ComboView final : public Component {
 public:
  int Combo() const { return combo; }
  void Pooling() { combo = 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddCombo();

  int combo = 0;
};

}  // namespace vantor
