#include "battle/screens/result/item_result.h"

#include "battle/screens/result/ui_result.h"
#include "board/items/item_collected.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/saturate.h"
#include "data/tables/ball_default.h"
#include "foundations/formatting.h"

namespace vantor {
namespace {

/// What keeps two neighbouring amounts apart, in units.
constexpr float kAmountClearance = 6;

}  // namespace

ItemResult& ItemResult::Build(kit::Parent parent, const ItemCollected& line, float side) {
  kit::RewardCell& cell = kit::Reward(parent, kit::Sized(side));
  auto& item = cell.GetNode().Add<ItemResult>();
  item.cell = cell;
  // A long amount may spread into the gaps beside the cell, short of its neighbours' amounts, so
  // that it keeps a readable size.
  Node& amount = cell.Amount().GetNode();
  amount.SetSize({side + UiResult::kColumnGap - kAmountClearance, amount.Size().y});
  if (!line.IsBall() && !line.IsBallPiece()) {
    cell.Show(line.GetSprite(), line.GetDes());
    return item;
  }
  const BallType kind = line.IsBall() ? line.ballType : line.ballPieceType;
  cell.Show(line.GetSprite(), line.GetDes(), DataConstants::BallData().GetRarity(kind));
  cell.Amount().SetTint(kit::kGold);
  if (line.TagNew()) {
    kit::Badge(cell, "NEW", kit::Bottom(0, 20, 110, 54), kit::Hue::Red);
  } else {
    kit::Icon(cell, "ui/icons/ball_piece", kit::TopLeft(26, -26, 56));
  }
  return item;
}

void ItemResult::X2Coin(int bonus) {
  cell->Amount().SetText(KFormat(SaturatingAdd(bonus, bonus / 2)));
  DataDynamic::StoreData().AddCoins(bonus / 2);
}

}  // namespace vantor
