#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace vantor {

class UIButton;

/// The controls of the home that a tutorial can ask the player to press.
enum class ButtonFocus {
  BtnUIBall,
  BtnBall1,
  BtnClose,
  BtnShop,
  BtnUpgrade,
  BtnAbility,
  BtnAbility1,
  BtnUnlockAbility,
  BtnBuyFree,
  BtnBeginer
};

/// The things of a battle, and of the collection page, that a tutorial can put in the spotlight.
enum class ItemFocus {
  Enemy,
  Player,
  ItemBall,
  TotalBall,
  ItemBox,
  BallCard,
  ListCombo,
  ListCollection,
  CardProgress,
  UiBall
};

/// A button of the shop is scrolled into view first.
UIButton& ButtonOf(ButtonFocus target);
/// The part of the world that shows it; none if there is no such thing on the board.
std::optional<Rect> AreaOf(ItemFocus target);

/// Whether no popup lies over the home.
bool IsHomeOnTop();
/// Whether, besides, the fade has uncovered it.
bool IsHomeInView();

}  // namespace vantor
