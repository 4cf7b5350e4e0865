#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "home/shell/home_canvas.h"

namespace vantor {

struct AbilityItem;
class AbilityIcon;
class AbilityInfoFrame;
class Image;
class ScrollView;
class UIButton;
class UiHub;
class UiInvisibleHub;

/// The ability tree: a column bought with coins and one bought with magic stones, rising through a
/// band for each account level.
class UIAbility final : public Component, public IHomeCanvas {
 public:
  static void Build(UiHub& hub);

  UIButton& NormalIcon(int index) const;
  UIButton& BuyButton() const;

  /// Redraws the tree; with `snap`, it also scrolls to where the player has got to.
  void LoadData(bool snap);

  int GetIndex() const override { return kAbilityPage; }
  void OnChanger() override;
  void Preview() override { OnChanger(); }
  void Disable() override;

  void Arrange() override;

 private:
  /// A node as it is drawn, with the line that leads up to it.
  struct TreeNode {
    Ref<AbilityIcon> icon;
    Ref<Image> line;
  };

  /// Its marker is at its lower edge, and its line at the upper.
  struct LevelBand {
    Ref<Node> rect;
    Ref<Image> marker;
    Ref<Image> line;
  };

  void BuildBands(Node& holder);
  std::vector<TreeNode> BuildColumn(const std::vector<AbilityItem>& column, Node& lines, float x);
  static void DrawColumn(const std::vector<TreeNode>& nodes,
                         const std::vector<AbilityItem>& column);
  void DrawLevels();
  void SnapToProgress();
  /// A tap beside the nodes.
  void ClosePopup();

  Ref<ScrollView> scrollRect;
  Ref<UiInvisibleHub> culling;
  /// Shades the levels that the account has not reached.
  Ref<Node> rectMask;
  Ref<Node> maskLock;
  Ref<AbilityInfoFrame> infoFrame;
  std::vector<TreeNode> listNormalAbility;
  std::vector<TreeNode> listSpecialAbility;
  /// From the bottom up.
  std::vector<LevelBand> bands;
};

}  // namespace vantor
