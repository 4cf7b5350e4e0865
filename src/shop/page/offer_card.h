#pragma once

#include <cstdint>
#include <string_view>

#include "foundations/kit/pieces.h"

namespace vantor {

/// The card on which the shop page shows one offer, three to a row: a title, a picture, an amount
/// and room for a button.
struct OfferCard {
  static constexpr float kWidth = 332;
  static constexpr float kHeight = 420;

  /// `colour` is "blue", "purple", "gold" or "green".
  OfferCard(Node& row, std::string_view colour);

  static kit::Place ButtonPlace() { return kit::Bottom(0, 72, 280, 100); }

  Node& node;
  Label& title;
  Image& picture;
  Label& amount;
};

/// Writes "Free in: 23:59:59" while a deadline lies ahead, and fades the label away once it is
/// past.
void ShowFreeIn(Label& label, std::int64_t secondsPast);

}  // namespace vantor
