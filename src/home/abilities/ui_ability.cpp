/*
 * Draws the ability tree from the tables and the player's state, and scrolls it to the player's
 * progress. `OnChanger` corrects the unlocked nodes first, because the drawing and the scrolling
 * read them, then shows or masks the tree by `UpgradesAreOpen`. `LoadData` can also redraw without
 * moving the scroll. `Arrange` culls entries while the page's canvas is enabled.
 */
#include "home/abilities/ui_ability.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ability_default.h"
#include "foundations/kit/kit.h"
#include "foundations/widgets/ui_invisible.h"
#include "home/abilities/ability_icon.h"
#include "home/abilities/ability_info_frame.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

/// Until this node is bought, the tree opens at its foot.
constexpr std::size_t kFirstNodeToSnapTo = 4;
constexpr Colour kDimLine = Colour::Hex(0x4a4670);
constexpr Colour kOtherLevelLine = kWhite.WithAlpha(0.18f);

const AbilityDefault& Tree() { return DataConstants::AbilityData(); }

/// Locks again every node that lies above the account's level.
void ForeUnlocked() {
  for (const AbilityItem& node : Tree().NormalAbility) node.ForeUnlocked(node.IsUnlocked());
}

}  // namespace

UIButton& UIAbility::NormalIcon(int index) const {
  return *listNormalAbility.at(index).icon->Tile().GetNode().Get<UIButton>();
}

UIButton& UIAbility::BuyButton() const { return infoFrame->BuyButton(); }

void UIAbility::OnChanger() {
  ForeUnlocked();
  maskLock->SetActive(!UpgradesAreOpen());
  scrollRect->GetNode().SetActive(UpgradesAreOpen());
  LoadData(true);
}

void UIAbility::Disable() { infoFrame->ClosePopup(); }

void UIAbility::Arrange() {
  if (GetNode().Get<Canvas>()->IsEnabled()) culling->UpdateUI();
}

void UIAbility::LoadData(bool snap) {
  DrawColumn(listNormalAbility, Tree().NormalAbility);
  DrawColumn(listSpecialAbility, Tree().SpecialAbility);
  DrawLevels();
  if (snap) SnapToProgress();
}

void UIAbility::DrawColumn(const std::vector<TreeNode>& nodes,
                           const std::vector<AbilityItem>& column) {
  // Pairs by index, so the column needs at least as many rows as there are drawn nodes, in the
  // same order.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].icon->UpdateUI(column[i]);
    nodes[i].line->SetTint(AbilityIcon::IsLit(column[i]) ? kit::kGold : kDimLine);
  }
}

void UIAbility::DrawLevels() {
  const int level = DataDynamic::PlayerData().Level;
  float reachedUnits = 0;
  for (int k = 0; k < std::ssize(bands); ++k) {
    bands[k].marker->SetGrey(level <= k);
    bands[k].line->SetTint(level == k + 1 ? kit::kGold : kOtherLevelLine);
    if (k < level) reachedUnits += bands[k].rect->Size().y;
  }
  kit::Fill(0, 0, 0, reachedUnits).ApplyTo(*rectMask);
}

void UIAbility::SnapToProgress() {
  const auto& column = Tree().NormalAbility;
  if (!column.at(kFirstNodeToSnapTo).IsUnlocked())
    return scrollRect->SetOffset(scrollRect->Range());

  // The search stops before the last node, so a fully lit column gives that node and not an index
  // past the end.
  const auto next = std::ranges::find_if_not(column.begin(), column.end() - 1, AbilityIcon::IsLit);
  const Node& line = listNormalAbility[next - column.begin()].line->GetNode();
  // Lines are measured from the content's foot, offsets from its top. With a content of 5000, a
  // line at 3000 and a view of 1200, the offset is 2000 - 600 = 1400, which centres the line.
  const float belowTop = scrollRect->Content().Size().y - line.AnchoredPosition().y;
  scrollRect->SetOffset(belowTop - scrollRect->GetNode().Size().y / 2);
}

void UIAbility::ClosePopup() {
  // The tutorial goes on only through the frame's button.
  const bool teaching = !DataDynamic::TutorialData().CheckTusCompleted(kAbilityTutorial) &&
                        !Tree().NormalAbility.front().IsUnlocked();
  if (!teaching) infoFrame->ClosePopup();
}

}  // namespace vantor
