#pragma once

namespace vantor {

/// The kinds of line in a run's loot.
enum class ItemCollectedType { IsCoin, IsGem, IsExp, IsBallPiece, IsMagicStone, IsBall, Cristal };

}  // namespace vantor
