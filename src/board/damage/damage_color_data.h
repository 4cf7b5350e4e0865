#pragma once

#include <string_view>
#include <vector>

#include "data/kinds/ball_type.h"
#include "engine/math/colour.h"

namespace vantor {

class Document;

/// The colours of one kind of ball.
struct DamageBallColor {
  /// Of its damage numbers.
  Colour ballColor;
  /// Of its trail and its glow.
  Colour SkillColor;
};

/// The colours that tell the kinds of ball apart.
struct DamageColorData {
  static constexpr std::string_view kFile = "tables/ball_colours.json";

  explicit DamageColorData(const Document& table);

  const DamageBallColor& Of(BallType type) const { return BallColor.at(static_cast<int>(type)); }

  /// In the order of `BallType`.
  std::vector<DamageBallColor> BallColor;
  /// Of the numbers of heals.
  Colour cHP;
};

}  // namespace vantor
