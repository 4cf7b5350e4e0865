/*
 * Adds to a loot line without overflow and picks its picture, by a fixed name or from the ball
 * table.
 */
#include "board/items/item_collected.h"

#include "data/data_constants.h"
#include "data/saturate.h"
#include "data/tables/ball_default.h"

namespace vantor {

void ItemCollected::AddQuantity(int amount) { Quantity = SaturatingAdd(Quantity, amount); }

std::string ItemCollected::GetSprite() const {
  switch (Type) {
    case ItemCollectedType::IsCoin:
      return "ui/icons/coin";
    case ItemCollectedType::IsGem:
      return "ui/icons/gem";
    case ItemCollectedType::IsExp:
      return "ui/icons/exp";
    case ItemCollectedType::IsMagicStone:
      return "ui/icons/magic_stone";
    case ItemCollectedType::Cristal:
      return "ui/icons/crystal";
    // Both kinds leave the switch for the shared lookup below.
    case ItemCollectedType::IsBallPiece:
    case ItemCollectedType::IsBall:
      break;
  }
  // The two fields are separate: a line of balls reads `ballType`, a line of pieces
  // `ballPieceType`.
  return DataConstants::BallData().GetSprite(IsBall() ? ballType : ballPieceType);
}

}  // namespace vantor
