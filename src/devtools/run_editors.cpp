/*
 * Fills two scrolling grids with tiles made from the powerup table and the ball table, where a tap
 * adds that entry to the running battle. Each page calls BuildGrid first, since it makes the hint
 * that Refresh writes to. Powerups go straight to the powerup hub and the page stays open; a ball
 * goes out as an event and the panel is popped.
 */
#include "devtools/run_editors.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "platform/log.h"
#include "powerups/offers/powerup_default.h"
#include "powerups/powerup_hub.h"

namespace vantor {

using namespace kit;

namespace {

constexpr float kHeldAlpha = 0.25f;

/// A tile named after its type, with a picture on the left and the type and a text on the right.
UIButton& AddTile(Node& grid, std::string_view type, Picture picture, std::string_view text) {
  Image& tile = Panel(grid, Sized(445, 170), kTile);
  // PowerupEditor::Refresh fetches this group to dim the picture and the texts together.
  tile.GetNode().Add<FadeGroup>();
  Icon(tile, picture, Left(72, 2, 112));
  Text(tile, type, Fill(140, 12, 16, 118), kSmall.Tinted(kGold).Left());
  Text(tile, text, Fill(140, 50, 14, 12), kSmall.Sized(30).Left());
  return Tappable(tile, std::string(type));
}

void SelectBall(BallType kind) {
  // The tiles can be tapped between battles too, so the check is made at the tap.
  if (!Manager().IsInBattle()) return;
  Bus().Dispatch(EventKey::EventCollectBall{kind});
  Ui().Pop();
}

}  // namespace

Node& RunEditor::BuildGrid() {
  hint = Text(*this, "", Top(0, -34, kWidthUnits, 60), kSmall.Tinted(kMist));
  // Two tiles of 445 units and the 10 between them fill the page's 900.
  return List(*this, "Choices", Fill(0, 68, 0, 0), 2, 10).Content();
}

void RunEditor::Refresh() {
  hint->SetText(Manager().IsInBattle() ? "Tap one to add it to the run" : "No battle is running");
}

ToolPage& PowerupEditor::Build(Node& page) {
  auto& self = page.Add<PowerupEditor>();
  Node& grid = self.BuildGrid();
  Log::Info("{}", DataConstants::PowerupData().Powerup.size());
  for (const PowerupContainer& powerup : DataConstants::PowerupData().Powerup) {
    UIButton& button = AddTile(grid, powerup.Description(), powerup.Sprite, powerup.Des);
    button.SetUpEvent(self, [&self, type = powerup.Type] { self.SelectPowerUp(type); });
    self.entries.push_back({powerup.Type, button});
  }
  return self;
}

void PowerupEditor::Refresh() {
  RunEditor::Refresh();
  for (const auto& [type, button] : entries) {
    const bool held = Level().powerupHub->Holds(type);
    button->SetLock(held);
    button->GetNode().Get<FadeGroup>()->SetAlpha(held ? kHeldAlpha : 1);
  }
}

void PowerupEditor::SelectPowerUp(PowerupType type) {
  if (!Manager().IsInBattle()) return;
  Level().powerupHub->Active(type, false);
  // Run again here, so that the tile just tapped is dimmed and locked while the page stays in
  // view.
  Refresh();
}

ToolPage& BallEditor::Build(Node& page) {
  auto& self = page.Add<BallEditor>();
  Node& grid = self.BuildGrid();
  for (const BallContainer& ball : DataConstants::BallData().Ball) {
    // Kinds flagged in the table get no tile, so the grid may be shorter than the table.
    if (ball.IgnoreBall) continue;
    AddTile(grid, NameOf(ball.Type), ball.SpriteInGame, ball.ballName)
        .SetUpEvent(self, [kind = ball.Type] { SelectBall(kind); });
  }
  return self;
}

}  // namespace vantor
