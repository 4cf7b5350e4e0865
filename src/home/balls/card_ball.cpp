/*
 * Builds a ball card and redraws it from the constant row and the player's record of its ball
 * type. The card stores just the type, and Refresh looks up the rest each time. UpdateUI changes
 * the face at once, while FlipTo changes it halfway through a turn. The wiggle runs on its own
 * tween, so redrawing or flipping a card does not stop it.
 */
#include "home/balls/card_ball.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "foundations/kit/kit.h"
#include "home/balls/upgrade_badge.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

constexpr float kFlipSeconds = 0.15f;
constexpr float kWiggleDegrees = 3;
constexpr float kWiggleStepSeconds = 0.25f;
constexpr float kLockMaskAlpha = 0.65f;

}  // namespace

CardBall& CardBall::Build(kit::Parent parent, std::string name, Vec2 position) {
  using namespace kit;
  auto& card =
      Group(parent, "CardBall", Centre(position.x, position.y, kSize.x, kSize.y)).Add<CardBall>();
  card.frame = Frame(card, Rarity::Common, Fill());
  Tappable(card.frame, std::move(name)).SetUpEvent(card, [&card] { card.Tap(); });
  card.icon = Icon(card.frame, {}, Top(0, -80, 116));
  card.txtLevel = Text(card.frame, "", Bottom(0, 88, 166, 40), kSmall.OneLine());
  card.pieces = Bar(card.frame, Bottom(0, 43, 176, 42));
  card.lockMask =
      Panel(card.frame, Fill(), "ui/kit/frame_common", kBlack.WithAlpha(kLockMaskAlpha)).GetNode();
  Icon(card.lockMask, "ui/icons/lock", Top(0, -84, 70));
  card.badge = UpgradeBadge::Build(card.frame, Centre(76, 120, 60));
  return card;
}

// A flip cut short leaves the card narrowed, so the scale is put back to 1 before the new face is
// drawn.
void CardBall::UpdateUI(BallType type) {
  flip.Kill();
  GetNode().SetScale(1);
  ballType = type;
  Refresh();
}

void CardBall::FlipTo(BallType type) {
  flip.Kill();
  // Type() answers with the new kind from here on, though the old face stays up until the card is
  // edge-on, 0.15 seconds later.
  ballType = type;
  flip = Tween::Sequence(*this)
             .Append(Tween::ScaleX(GetNode(), 0, kFlipSeconds))
             .AppendCallback([this] { Refresh(); })
             .Append(Tween::ScaleX(GetNode(), 1, kFlipSeconds));
}

void CardBall::Refresh() {
  const BallContainer& row = DataConstants::BallData().GetBall(ballType);
  // The record is dereferenced unchecked, so the player's data must hold an entry for each type a
  // card can show, locked ones included.
  const BallValue& owned = *DataDynamic::BallData().GetBall(ballType);
  const int needed = BallDefault::GetPieceToUpgrade(owned.Level);
  kit::Reskin(*frame, UiHub::GetFrameBall(row.Rarity));
  icon->SetPicture(row.SpriteInGame);
  txtLevel->SetText(fmt::format("Level {}", owned.Level));
  pieces->SetHue(owned.BallPiece >= needed ? kit::Hue::Green : kit::Hue::Gold)
      .SetCount(owned.BallPiece, needed);
  lockMask->SetActive(owned.Status == Status::Lock);
  badge->Show(CanUpgradeBall(ballType), true);
}

void CardBall::ActiveAnimCard(bool active) {
  wiggle.Kill();
  // A killed wiggle can stop at a tilt, so the card is set upright first.
  GetNode().SetLocalRotation(0);
  if (!active) return;
  wiggle = Tween::Sequence(*this).Loops(Tween::kForever);
  // One round goes 3, 0, -3, 0 degrees in a second and ends where it began, so the endless loop
  // has no jump.
  for (const float degrees : {kWiggleDegrees, 0.f, -kWiggleDegrees, 0.f}) {
    wiggle.Append(Tween::Rotate(GetNode(), degrees, kWiggleStepSeconds).Ease(Ease::Linear));
  }
}

}  // namespace vantor
