/*
 * Declares a popup that is built once and reused: Active(kind) chooses the ball, and the Draw
 * methods fill the widgets that the Build methods stored. Build must therefore run before anything
 * else is called.
 */
#pragma once

#include <array>

#include "data/kinds/ball_type.h"
#include "foundations/screens/ui_base_view.h"

namespace vantor {

struct BallContainer;
struct BallValue;
class FadeGroup;
class Label;
class Particles;
class UIButton;
class UiHub;
class UpgradeBadge;

namespace kit {
class ProgressBar;
class RewardCell;
class SlabButton;
}  // namespace kit

/// All about one ball, which can be upgraded here or chosen for the set.
class PopupInfoBall final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  kit::SlabButton& UpgradeButton() const { return *btnUpgrade; }
  kit::SlabButton& EquipButton() const { return *btnEquip; }
  UIButton& CloseButton() const { return *btnClose; }

  using UiPopup::Active;
  // Use this overload to show a particular ball; the inherited one keeps the last type.
  void Active(BallType kind);
  void EventUpgrade();
  void EventSwapBall();

  void Refresh() override;
  void OutEnd() override;

 private:
  // Ball levels that open the passives, in ascending order. The array's size also sets how many
  // lines are built, so a new level needs a matching text in DrawPassives.
  static constexpr std::array kPassiveLevels = {4, 8, 12};

  struct PassiveLine {
    Ref<FadeGroup> group;
    Ref<Label> text;
    Ref<Node> lock;
  };

  void BuildSummary(Node& body);
  void BuildPassives(Node& body);
  void DrawSummary(const BallContainer& row, const BallValue& owned);
  void DrawPassives(const BallContainer& row, int level);
  void DrawButtons(const BallValue& owned);

  // Key for each lookup; the popup keeps no copy of the ball's data.
  BallType type = BallType::B_1;
  Ref<Label> txtName;
  Ref<Label> txtRarity;
  Ref<Label> txtLevel;
  Ref<Label> txtDamage;
  Ref<Label> txtSkill;
  Ref<kit::RewardCell> picture;
  Ref<Particles> burst;
  Ref<kit::ProgressBar> pieces;
  Ref<UpgradeBadge> badge;
  std::array<PassiveLine, kPassiveLevels.size()> passives;
  Ref<Label> txtLocked;
  Ref<kit::SlabButton> btnUpgrade;
  Ref<kit::SlabButton> btnEquip;
  Ref<UIButton> btnClose;
};

}  // namespace vantor
