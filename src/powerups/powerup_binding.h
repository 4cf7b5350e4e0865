#pragma once

#include <string_view>
#include <vector>

#include "powerups/kinds/powerup_class.h"

namespace vantor {

class Document;

/// The template of a type that carries that class.
Template PowerupTemplate(PowerupType type, const PowerupClass& carried, PowerupTuning tuning);

/// Which class each type carries. A switch follows its class wherever that is bound, but a rule
/// that asks whether a type is held cannot move: such a type must carry the class of that rule.
struct PowerupBinding {
  static constexpr std::string_view kFile = "tables/powerup_binding.json";
  explicit PowerupBinding(const Document& table);

  /// One for each type, in order.
  std::vector<Template> Templates;
};

}  // namespace vantor
