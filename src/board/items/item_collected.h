#pragma once

#include <string>

#include "data/kinds/ball_type.h"
#include "data/kinds/item_collected_type.h"
#include "data/kinds/rarity.h"

namespace vantor {

/// One line of a run's loot.
struct ItemCollected {
  ItemCollectedType Type = ItemCollectedType::IsCoin;
  int Quantity = 0;
  /// As rolled for the first piece of a line; it has no say in the kind.
  vantor::Rarity Rarity = vantor::Rarity::Common;
  /// The kind that a line of ball pieces is for.
  BallType ballPieceType = BallType::B_0;
  /// The kind of a line of balls.
  BallType ballType = BallType::B_0;

  bool IsCoin() const { return Type == ItemCollectedType::IsCoin; }
  bool IsBallPiece() const { return Type == ItemCollectedType::IsBallPiece; }
  bool IsMagicStone() const { return Type == ItemCollectedType::IsMagicStone; }
  bool IsBall() const { return Type == ItemCollectedType::IsBall; }
  bool IsCristal() const { return Type == ItemCollectedType::Cristal; }
  bool HasBallPiece(BallType kind) const { return ballPieceType == kind; }
  bool HassBall(BallType kind) const { return ballType == kind; }

  void AddQuantity(int amount);
  void SetQuantity(int amount) { Quantity = amount; }
  void Reset() { Quantity = 0; }

  /// The name of its picture.
  std::string GetSprite() const;
  /// Its amount as the result screen shows it.
  std::string GetDes() const { return IsBall() ? "" : "X" + std::to_string(Quantity); }
  bool TagNew() const { return IsBall(); }
};

}  // namespace vantor
