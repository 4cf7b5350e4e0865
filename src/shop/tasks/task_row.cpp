/*
 * Builds a row once and then lets Show fit it to one task after another. Show keeps a copy of the
 * task, which Press later compares with the records, and gives the title and bar the width that
 * the button and prize tiles leave over.
 */
#include "shop/tasks/task_row.h"

#include <fmt/format.h>

namespace vantor {
namespace {

using namespace kit;

constexpr float kMarginUnits = 28;
constexpr float kButtonUnits = 200;
constexpr float kTileUnits = 116;
constexpr float kTilePitchUnits = 122;
/// From the row's right edge to the last prize.
constexpr float kButtonRoomUnits = kButtonUnits + 36;
constexpr Colour kDoneTint = Colour::Hex(0x9a96b4);

}  // namespace

TaskRow& TaskRow::Build(Parent list, std::string name, const TaskRowStyle& style) {
  Image& panel = Panel(list, Sized(style.size.x, style.size.y), style.panel);
  auto& row = panel.GetNode().Add<TaskRow>();
  const float buttonX = -kButtonRoomUnits / 2 - 4;
  row.style = style;
  row.panel = panel;
  row.title = Text(panel, "", Fill(), kBody.Left());
  row.bar = Bar(panel, Left(0, 0, 388, 48), Hue::Green);
  row.button = Slab(panel, std::move(name), "", Right(buttonX, 2, kButtonUnits, 104));
  row.tick = Icon(panel, "ui/icons/tick", Right(buttonX, 2, 110)).GetNode();
  return row;
}

void TaskRow::Show(const Task& task) {
  // Has to come before ShowPrizes, which takes the prizes from this copy.
  shown = task;
  const bool claimed = task.state == Task::State::Claimed;
  const bool claimable = task.state == Task::State::Claimable;
  panel->SetTint(claimed ? kDoneTint : kWhite);
  tick->SetActive(claimed);
  button->SetActive(!claimed);
  button->SetHue(claimable ? Hue::Green : Hue::Blue)
      .SetCaption(claimable ? style.claimCaption : style.goCaption);

  // With the default width and two prizes, 920 - 236 - 244 - 28 - 16 leaves 396 for the text,
  // centred at 28 + 198 = 226.
  const float width = style.size.x - kButtonRoomUnits - ShowPrizes() - kMarginUnits - 16;
  const float x = kMarginUnits + width / 2;
  title->SetText(task.title);
  title->SetTint(claimed ? kMist : kWhite);
  (task.progress ? Left(x, 36, width, 76) : Left(x, 4, width, 120)).ApplyTo(title->GetNode());
  bar->GetNode().SetActive(task.progress.has_value());
  if (!task.progress) return;
  Left(x, -28, width, 48).ApplyTo(bar->GetNode());
  // A count above the target fills the bar and no more: 7 of 5 shows as 5 of 5.
  bar->SetCount(std::clamp(task.progress->have, 0, task.progress->need), task.progress->need);
}

float TaskRow::ShowPrizes() {
  const std::size_t count = shown.prizes.size();
  // Tiles are made on demand and kept, so a row that goes on to a task with fewer prizes hides the
  // spare ones.
  while (tiles.size() < count) {
    const float x = kButtonRoomUnits + (static_cast<float>(tiles.size()) + 0.5f) * kTilePitchUnits;
    tiles.emplace_back(Reward(*this, Right(-x, 4, kTileUnits)));
  }
  // The tiles run leftwards from the button, so the last prize takes the first.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->GetNode().SetActive(i < count);
    if (i >= count) continue;
    // With two prizes, tile 0 takes prize 1 and tile 1 takes prize 0, so they read in order from
    // left to right.
    const Task::Prize& prize = shown.prizes[count - 1 - i];
    tiles[i]->Show(prize.picture, fmt::format("x{}", prize.amount), prize.tile);
  }
  return static_cast<float>(count) * kTilePitchUnits;
}

}  // namespace vantor
