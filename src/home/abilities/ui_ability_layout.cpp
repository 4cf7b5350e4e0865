/*
 * Lays out the ability page as a scrolling tree that climbs from level 1 at the bottom, with one
 * band per level and two columns of nodes joined by lines. Build makes the scroll list first, then
 * the bands, then the columns, because a band needs the scroll view and a node is placed inside
 * the band of its level. Both columns must be non-empty and sorted by LevelUnlock, since the
 * height of the tree and the spacing in a band are read from that order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/tables/ability_default.h"
#include "engine/ui/button.h"
#include "foundations/kit/kit.h"
#include "foundations/widgets/ui_invisible.h"
#include "home/abilities/ability_icon.h"
#include "home/abilities/ability_info_frame.h"
#include "home/abilities/ui_ability.h"
#include "home/locked_notice.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kBandUnits = 787.86f;
constexpr float kNormalColumnX = -130;
constexpr float kSpecialColumnX = 235;
constexpr float kLineUnits = 22;

// Reads just the last row of each column, so it relies on ascending LevelUnlock and on neither
// column being empty.
int HighestLevel() {
  const AbilityDefault& tree = DataConstants::AbilityData();
  return std::max(tree.NormalAbility.back().LevelUnlock, tree.SpecialAbility.back().LevelUnlock);
}

/// The nodes of one level share its band evenly.
float HeightInBand(const std::vector<AbilityItem>& column, const AbilityItem& node) {
  // The binary search needs the column sorted by level. The node is itself in the column, so the
  // range holds at least one item.
  const auto peers =
      std::ranges::equal_range(column, node.LevelUnlock, {}, &AbilityItem::LevelUnlock);
  // Peers must have consecutive indices. Two nodes in one band get places 0 and 1, and so stand at
  // 787.86 * 0.5 / 2 = 196.97 and 787.86 * 1.5 / 2 = 590.9.
  const auto place = static_cast<float>(node.index - peers.front().index);
  return kBandUnits * (place + 0.5f) / static_cast<float>(peers.size());
}

}  // namespace

void UIAbility::Build(UiHub& hub) {
  Node& page = hub.uiHome->Page(kAbilityPage);
  auto& tree = page.Add<UIAbility>();
  tree.scrollRect = List(page, "AbilityTree", Fill(0, kTopBarUnits, 0, kTabBarUnits), 0);
  Node& content = tree.scrollRect->Content();
  content.SetSize({content.Size().x, kBandUnits * static_cast<float>(HighestLevel())});
  // A tap on the bare content closes the popup.
  content.Add<Button>().clicked.Connect(tree, &UIAbility::ClosePopup);

  for (const auto& [x, colour] :
       {std::pair{kNormalColumnX, kInk}, std::pair{kSpecialColumnX, Colour::Hex(0x8a2fd0)}}) {
    Panel(content, Centre(x, 0, 280, content.Size().y), {}, colour.WithAlpha(0.25f));
  }
  tree.rectMask = Panel(content, Fill(), {}, kInk.WithAlpha(0.6f)).GetNode();
  Node& lines = Group(content, "Lines");
  tree.BuildBands(Group(content, "Bands"));
  const AbilityDefault& table = DataConstants::AbilityData();
  tree.listNormalAbility = tree.BuildColumn(table.NormalAbility, lines, kNormalColumnX);
  tree.listSpecialAbility = tree.BuildColumn(table.SpecialAbility, lines, kSpecialColumnX);

  tree.maskLock = BuildLockedNotice(page, "ui/icons/tab_abilities", "ABILITIES");
  tree.infoFrame = AbilityInfoFrame::Build(page);
  tree.infoFrame->bought.Connect(tree, [&tree] { tree.LoadData(false); });
  hub.uiAbility = tree;
  hub.uiHome->AddPage(tree);
}

void UIAbility::BuildBands(Node& holder) {
  for (int level = 1; level <= HighestLevel(); ++level) {
    // Level 1 is centred at 393.93 and level 2 at 1181.79, so the bands meet without a gap.
    const float middle = kBandUnits * (static_cast<float>(level) - 0.5f);
    Node& rect = Group(holder, "Band", Bottom(0, middle, 1080, kBandUnits));
    UiInvisible::AddTo(rect, &scrollRect->GetNode());
    Image& line = Panel(rect, Top(0, -3, 1080, 6), {});
    Image& marker = Panel(rect, BottomLeft(124, 66, 190, 88), "ui/kit/button_blue");
    Text(marker, fmt::format("Lv {}", level), Fill(14, 0, 14, 14), kButton.Sized(46));
    bands.push_back({rect, marker, line});
  }
  // Comes after the loop, when the bands are all in place.
  culling = holder.Add<UiInvisibleHub>();
  culling->GetItems();
}

std::vector<UIAbility::TreeNode> UIAbility::BuildColumn(const std::vector<AbilityItem>& column,
                                                        Node& lines, float x) {
  std::vector<TreeNode> nodes;
  float below = 0;
  for (const AbilityItem& node : column) {
    const float inBand = HeightInBand(column, node);
    // Measured from the bottom of the whole content, because the lines are not children of a band.
    // A lone node on level 2 is at 787.86 + 393.93 = 1181.79.
    const float height = kBandUnits * static_cast<float>(node.LevelUnlock - 1) + inBand;
    Image& line = Panel(lines, Bottom(x, (below + height) / 2, kLineUnits, height - below), {});
    below = height;

    // Levels count from 1 and bands from 0. The icon is a child of its band, so it takes the
    // height within the band.
    AbilityIcon& icon = AbilityIcon::Build(bands.at(node.LevelUnlock - 1).rect, {x, inBand});
    const char* family = node.IsSpecial ? "Special" : "Ability";
    // The handler keeps a reference to the table row, so the table must outlive the page and its
    // rows must not move.
    Tappable(icon.Tile(), fmt::format("{}{}", family, nodes.size() + 1))
        .SetUpEvent(icon, [this, &node, &icon] { infoFrame->OpenPopup(node, icon.GetNode()); });
    nodes.push_back({icon, line});
  }
  return nodes;
}

}  // namespace vantor
