#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class FadeGroup;
class Image;
class Label;
class PanelLevelUp;
class Particles;
class ResultLogo;
class RewardHeading;
class ScrollView;
class ShinyEffectHub;
class UIButton;
class UiHub;
namespace kit {
class ProgressBar;
}

/// Ends a run, won or lost. It pays everything as it opens, and then tells of it bit by bit: first
/// of a new account level, if there is one, then of the waves and the loot.
class UiResult final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  using UiPopup::Active;
  /// Opens it for the zone that was played; over the home screen it does nothing.
  void Active(int playedZone);
  void SetCanShowLevelUp(bool active) { canShowLevelUp = active; }

  void Push() override;
  void Pop() override;
  void OnCreate() override;

  /// The width of a column of loot cells in every layout, in units. Smaller cells stand further
  /// apart, so that a long amount keeps its size and a clear gap from its neighbours.
  static constexpr float kColumnPitch = 180;

 private:
  static constexpr int kCellsPerRow = 5;
  /// Between rows of loot cells, in units.
  static constexpr float kRowGap = 18;

  void BuildHeading(Node& parent);
  void BuildRewards(Node& parent);
  void SelectUi();
  void WriteHeading();
  void HideStanding();
  // The three acts of the presentation, each of which starts the next.
  void PlayHeading();
  void PlayStanding();
  void PlayLoot();
  void SpawnItemResult();

  Ref<PanelLevelUp> panelLevelUp;
  Ref<FadeGroup> cgmain;
  Ref<ShinyEffectHub> effectHub;
  Ref<Particles> confetti;
  Ref<ResultLogo> logo;
  Ref<Image> ribbon;
  Ref<Label> txtTittle;
  Ref<Label> txtMode;
  Ref<Label> txtTotalWave;
  Ref<Label> txtZone;
  Ref<Label> txtBeatPlayer;
  Ref<Node> rectSlide;
  Ref<Label> txtLevel;
  Ref<kit::ProgressBar> fillLevel;
  Ref<RewardHeading> rewardHeading;
  Ref<Node> rtRewardPanel;
  Ref<ScrollView> lootList;
  Ref<Label> txtNoLoot;
  Ref<Label> txtTaptocontinue;
  Ref<UIButton> btnClose;
  int zone = 0;
  bool canShowLevelUp = false;
};

}  // namespace vantor
