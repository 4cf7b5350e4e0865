#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantor {

namespace kit {
class SlabButton;
}

/// The switches for sound, music and vibration.
class UISetting final : public Component {
 public:
  /// Adds a line for each to a column.
  static UISetting& Build(Node& column);

  void UpdateUI();

 private:
  std::vector<Ref<kit::SlabButton>> buttons;
};

}  // namespace vantor
