/*
 * Builds the node trees of the result screen and its level-up panel, and keeps in their fields the
 * nodes that the presentation animates later. Both stand side by side in one body, and
 * UiResult::SelectUi decides which of them is seen. Texts that depend on the run start empty and
 * are written when the screen opens.
 */
#include "battle/game_manager.h"
#include "battle/screens/result/panel_level_up.h"
#include "battle/screens/result/result_logo.h"
#include "battle/screens/result/reward_heading.h"
#include "battle/screens/result/ui_result.h"
#include "battle/screens/widgets.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundations/decor/bling.h"
#include "foundations/decor/shiny_effect.h"

namespace vantor {
namespace {

/// Above the first row of loot and below the last, in units.
constexpr float kLootListPadding = 12;

}  // namespace

void UiResult::Build(UiHub& hub) {
  auto ui = kit::Screen<UiResult>(hub, "UiResult", {.order = 10, .lockBack = true});
  UiResult& result = ui.screen;
  kit::Dim(ui.body).SetTint(Colour::Hex(0x2a2055, 0.97f));

  Node& main = kit::Group(ui.body, "Result");
  result.cgmain = main.Add<FadeGroup>();
  // The tap only changes the game state; it doesn't pop the screen itself.
  result.btnClose = TapAnywhere(main, "Close").SetUpEvent(result, [] {
    Manager().SetState(GameState::ReturnHome);
  });
  result.BuildHeading(main);
  result.BuildRewards(main);
  result.txtTaptocontinue = TapToContinue(main);
  result.confetti = kit::Group(main, "Confetti", kit::Top(0, -420, 0)).Add<Particles>();
  // PlayHeading starts the confetti, and only after a win, so enabling its node must not.
  result.confetti->SetPlayOnEnable(false);
  result.confetti->SetEffect("ui/confetti");
  result.confetti->Clear();

  result.panelLevelUp = PanelLevelUp::Build(ui.body);
  result.panelLevelUp->continued.Connect(result, [&result] {
    // The flag has to fall before SelectUi runs; while it is set, SelectUi shows the level-up
    // panel again instead of the result.
    result.SetCanShowLevelUp(false);
    result.SelectUi();
  });
  result.effectHub = ui.body.Add<ShinyEffectHub>();
  hub.uiResult = result;
}

void UiResult::BuildHeading(Node& parent) {
  Rays(parent, kit::Top(0, -450, 900));
  txtTittle = kit::Ribbon(parent, "", kit::Top(0, -190, 980, 170));
  // The label sits on the ribbon's image, which WriteHeading reskins in gold for a win and in blue
  // otherwise.
  ribbon = txtTittle->GetNode().Parent()->Get<Image>();
  AutoStartShinyEffect::AddTo(*ribbon);
  logo = ResultLogo::Build(parent, kit::Top(0, -450, 0));
  txtMode = kit::Text(parent, "", kit::Top(0, -630, 700, 50), kit::kBody.Tinted(kit::kMist));
  txtTotalWave = kit::Text(parent, "", kit::Top(0, -715, 800, 130), kit::kTitle.Sized(120));
  txtZone = kit::Text(parent, "", kit::Top(0, -815, 800, 70), kit::kButton.Tinted(kit::kGold));
  txtBeatPlayer =
      kit::Text(parent, "", kit::Top(0, -890, 960, 60), kit::kBody.Sized(44).Tinted(kit::kGreen));

  fillLevel = kit::Bar(parent, kit::Top(20, -1000, 720, 58), kit::Hue::Blue);
  // PlayStanding scales the bar's whole node up from 0, and the level badge grows with it as its
  // child.
  rectSlide = fillLevel->GetNode();
  txtLevel = kit::Badge(fillLevel, "", kit::Left(-10, -2, 110, 96), kit::Hue::Blue);
}

void UiResult::BuildRewards(Node& parent) {
  rewardHeading = RewardHeading::Build(parent, kit::Top(0, -1120, 880, 80));
  rtRewardPanel = kit::Panel(parent, kit::Top(0, 0, 952, 486)).GetNode();
  // With the pivot on the top edge, PlayLoot's resize from height 0 unrolls the panel downwards
  // while its top stays in place.
  rtRewardPanel->SetPivot({0.5f, 1});
  rtRewardPanel->SetAnchoredPosition({0, -1185});
  Node& window = kit::Group(rtRewardPanel, "Window");
  window.Add<ClipMask>();
  lootList = kit::List(window, "Loot", kit::Centre(0, 0, 0), 0);
  // Columns need no gap, as each cell's column already includes it: five of 180 make 900, within
  // the list's width of 912. The content fits its height to its rows, which SpawnItemResult reads
  // to size the list: two rows of 160 come to 320 + 18 + 24 = 362.
  lootList->Content().Add<Layout>(
      Layout::Grid(kCellsPerRow, {0, kRowGap}).Padded({0, kLootListPadding}).Fitted());
  // The list takes the touches over it, but a tap there should close the screen like any other.
  lootList->GetNode().Add<Button>().clicked.Connect(*this, [this] {
    // While the presentation runs the close button is locked, and a tap on the list is dropped
    // too.
    if (!btnClose->IsLocked()) btnClose->Click();
  });
  txtNoLoot =
      kit::Text(window, "No loot this time", kit::Sized(800, 80), kit::kBody.Tinted(kit::kMist));
}

PanelLevelUp& PanelLevelUp::Build(Node& parent) {
  Node& node = kit::Group(parent, "LevelUp");
  auto& panel = node.Add<PanelLevelUp>();
  // Starts transparent, so the panel isn't seen before Active presents it.
  panel.cg = node.Add<FadeGroup>(0.f);
  panel.btnContinue = TapAnywhere(node, "Continue").SetUpEvent(panel, &PanelLevelUp::EventContinue);

  Rays(node, kit::Top(0, -760, 1150), kit::kGold.WithAlpha(0.45f));
  panel.txtTitle = kit::Ribbon(node, "LEVEL UP!", kit::Top(0, -290, 900, 170), kit::Hue::Gold);
  panel.txtCongratulation =
      kit::Text(node, "CONGRATULATIONS!", kit::Top(0, -440, 900, 70), kit::kButton);
  panel.imgLevelup = kit::Icon(node, "ui/icons/star", kit::Top(0, -750, 460));
  // ActiveLevelUp empties the star and sweeps it full again, clockwise.
  panel.imgLevelup->SetFillMode(FillMode::Clockwise);
  panel.txtLevel =
      kit::Text(panel.imgLevelup, "", kit::Centre(0, -16, 230, 170), kit::kTitle.Sized(150));
  panel.blingHub = BlingHub::Build(kit::Group(node, "Sparkles", kit::Top(0, -740, 760, 520)), 8);

  panel.rewardHeading = RewardHeading::Build(node, kit::Top(0, -1140, 760, 80));
  panel.gem = BuildPrize(node, -150, "ui/icons/gem");
  panel.coin = BuildPrize(node, 150, "ui/icons/coin");
  panel.txtcontinue = TapToContinue(node);
  // A group of their own lets Active destroy all leftover icons as its children, without touching
  // the tiles.
  panel.flyingIcons = kit::Group(node, "FlyingIcons");
  return panel;
}

// The amount starts empty, and Fly writes it when an icon lands. The returned parts are the cell's
// node, which is scaled, the icon, which is both the picture to copy and the place to fly to, and
// the amount's label.
PanelLevelUp::Prize PanelLevelUp::BuildPrize(Node& parent, float x, const char* picture) {
  const kit::RewardCell& cell =
      kit::Reward(parent, kit::Top(x, -1350, 240)).Show(picture, "", Rarity::Rare);
  return {cell.GetNode(), cell.Icon(), cell.Amount()};
}

}  // namespace vantor
