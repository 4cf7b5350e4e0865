/*
 * Builds the reward popup once and refits its board whenever the lines are laid out. `Build` makes
 * the board, ribbon and close area but leaves the line area empty; `LayOutLines` fills it from the
 * model and sizes the board to match. `ShowLine` dresses one tile, and asks the model which hero
 * is rewarded, as the crediting does, so that picture and credit follow the same rule.
 */
#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "foundations/kit/kit.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/reward/centred_slot.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

using namespace kit;

constexpr int kOrder = 50;
constexpr std::size_t kTilesPerRow = 4;
constexpr float kTileUnits = 200;
// Measured from centre to centre, so tiles of 200 stand 28 apart. A full row of four spans 3 * 228
// + 200 = 884, which fits the board's 1000.
constexpr float kTilePitchUnits = 228;
constexpr float kBoardWidth = 1000;
/// Above and below the tiles together; the ribbon covers some of it.
constexpr float kBoardMarginUnits = 200;

void ShowLine(RewardCell& tile, const UIRewardItemData& line) {
  if (line.BallType != kNoBall) {
    tile.Show(SpriteForUI::GetBallPiece(line.BallType), "",
              DataConstants::BallData().GetRarity(line.BallType));
  } else if (line.Type == ResourcesType::HeroPiece) {
    tile.Show(SpriteForUI::GetHeroPiece(UIRewardModel::RewardedHero()), "", Rarity::Epic);
  } else {
    tile.Show(line.Type, line.Amount);
  }
  // A corner mark tells the pieces of a ball or hero from the whole one.
  if (line.Type == ResourcesType::BallPiece || line.Type == ResourcesType::HeroPiece) {
    Icon(tile, ResourceIcon(line.Type), TopLeft(26, -26, 72));
  }
  // Comes after `Show`, so it has the last word on the count: a line of 0, such as the season's
  // stamina extension, shows no number.
  tile.Amount().SetText(line.Amount > 0 ? fmt::format("x{}", line.Amount) : "");
}

}  // namespace

void UIReward::Build(UiHub& hub) {
  auto ui = Screen<UIReward>(hub, "UIReward", {.order = kOrder, .lockBack = true});
  UIReward& screen = ui.screen;
  screen.group = ui.content.Get<FadeGroup>();
  Dim(ui.body);

  // The height is 0 until `LayOutLines` sets it from the number of rows.
  screen.board = Group(ui.body, "Board", Centre(0, 40, kBoardWidth, 0));
  Glow(screen.board, Top(0, 0, 1080, 900), kGold.WithAlpha(0.45f));
  Node& halo = Group(screen.board, "Halo", Top(0, 0, 0));
  halo.SetScale(1.8f);
  halo.Add<Particles>("ui/halo");
  Panel(screen.board, Fill());
  screen.title = Ribbon(screen.board, "", Top(0, -6, 760, 168), Hue::Gold);
  screen.lines = Group(screen.board, "Lines", Centre(0, -22, 0));

  screen.closeHint = Text(ui.body, "Tap to close", Bottom(0, 260, 800, 80), kButton);
  screen.close = Tappable(Group(ui.body, "Close"), "CloseReward").SetUpEvent(screen, [&screen] {
    screen.Run(screen.Close());
  });
  screen.rewardController = RewardController::Build(hub.GetNode());
  hub.uiReward = screen;
}

std::vector<Ref<Node>> UIReward::LayOutLines() {
  for (const Ref<Node>& old : lines->Children()) old->Destroy();
  const std::size_t count = model.Lines().size();
  // Rounds up: 5 lines make (5 + 3) / 4 = 2 rows, and a board 2 * 228 + 200 = 656 high.
  const std::size_t rows = (count + kTilesPerRow - 1) / kTilesPerRow;
  board->SetSize({kBoardWidth, static_cast<float>(rows) * kTilePitchUnits + kBoardMarginUnits});

  std::vector<Ref<Node>> tiles;
  for (const UIRewardItemData& line : model.Lines()) {
    // The number of tiles made so far is the slot of this one.
    const Vec2 at = CentredSlot(tiles.size(), count, kTilesPerRow) * kTilePitchUnits;
    RewardCell& tile = Reward(lines, Centre(at.x, at.y, kTileUnits));
    ShowLine(tile, line);
    tile.GetNode().SetActive(false);
    tiles.emplace_back(tile.GetNode());
  }
  return tiles;
}

}  // namespace vantor
