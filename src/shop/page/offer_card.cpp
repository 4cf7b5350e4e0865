/*
 * Lays out the card that the shop's offers share, and fades their countdown label in and out.
 */
#include "shop/page/offer_card.h"

#include "engine/tween/tween.h"
#include "foundations/formatting.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kFadeSeconds = 0.25f;

}  // namespace

OfferCard::OfferCard(Node& row, std::string_view colour)
    : node(Panel(row, Sized(kWidth, kHeight), "shop/offer_card_" + std::string(colour)).GetNode()),
      title(Text(node, "", Top(0, -46, kWidth - 40, 52), kSmall.Sized(36).OneLine())),
      picture(Icon(node, {}, Centre(0, 42, 200))),
      amount(Text(node, "", Bottom(0, 150, kWidth - 40, 60), kButton.Sized(50))) {}

void ShowFreeIn(Label& label, std::int64_t secondsPast) {
  // Time left comes as a negative number: -5 is five seconds to go, and 0 already counts as past.
  const bool running = secondsPast < 0;
  if (running) label.SetText("Free in: " + FormatTimeShop(secondsPast));
  const float alpha = running ? 1 : 0;
  // Repeated calls must not start a new fade once the label has reached its alpha.
  if (label.Alpha() == alpha) return;
  Tween::KillOf(label);
  Tween::Fade(label, alpha, kFadeSeconds);
}

}  // namespace vantor
