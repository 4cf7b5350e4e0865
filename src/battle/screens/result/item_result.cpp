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

/// What keeps two neighbouring amounts apart, in units: their outlines and a clear gap.
constexpr float kAmountClearance = 24;

}  // namespace

ItemResult& ItemResult::Build(kit::Parent parent, const ItemCollected& line, float side) {
  // The cell stands in the middle of its column. A long amount may spread over the column's width,
  // short of its neighbours' amounts, so that it keeps a readable size.
  Node& column = kit::Group(parent, "LootColumn", kit::Sized(UiResult::kColumnPitch, side));
  kit::RewardCell& cell = kit::Reward(column, kit::Sized(side));
  auto& item = cell.GetNode().Add<ItemResult>();
  item.cell = cell;
  Node& amount = cell.Amount().GetNode();
  amount.SetSize({UiResult::kColumnPitch - kAmountClearance, amount.Size().y});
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
