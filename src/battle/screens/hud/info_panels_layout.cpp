/*
 * Builds the nodes behind the HUD's passing notices. Each `Build` adds the component to its node
 * and hands it the widgets that its animation needs. The fade groups start at zero alpha, so
 * nothing is seen until a notice is called for.
 */
#include "battle/screens/hud/info_panels.h"
#include "battle/screens/widgets.h"
#include "engine/rig/rig.h"

namespace vantor {

InfoEnemy& InfoEnemy::Build(Node& parent) {
  Node& node = kit::Panel(parent, kit::Left(0, 0, 850, 196)).GetNode();
  node.SetName("InfoEnemy");
  // With the pivot on the right edge, x is the place of that edge. At 0 the whole card lies left
  // of the screen, and the slide in info_panels.cpp counts on this.
  node.SetPivot({1, 0.5f});
  node.SetAnchoredPosition({0, 672});
  auto& card = node.Add<InfoEnemy>();
  card.cg = node.Add<FadeGroup>(0.f);

  const Image& well = kit::Panel(node, kit::Left(138, 2, 156), kit::kWell);
  card.portrait = kit::Group(well, "Portrait", kit::Sized(0)).Add<Rig>();
  card.txtName = kit::Text(node, "", kit::TopLeft(470, -48, 470, 50),
                           kit::kButton.Sized(42).Tinted(kit::kGold).Left());
  card.txtDescription = kit::Text(node, "", kit::Fill(235, 72, 26, 22), kit::kSmall.Left());
  kit::Badge(node, "NEW", kit::TopRight(-80, -36, 110, 54), kit::Hue::Red);
  return card;
}

InfoBoss& InfoBoss::Build(Node& parent) {
  Node& node = kit::Group(parent, "InfoBoss");
  auto& card = node.Add<InfoBoss>();
  // The mask lies outside the card's fade group because the two fade apart: it goes to half black
  // first, and the card follows. Being made first, it is also beneath the card.
  card.mask = kit::Panel(node, kit::Fill(), {}, kBlack.WithAlpha(0));

  Node& main = kit::Group(node, "Card", kit::Centre(0, -20, 920, 900));
  card.cg = main.Add<FadeGroup>(0.f);
  Rays(main, kit::Top(0, -250, 1000), kit::kRed.WithAlpha(0.55f));
  Node& stage = kit::Group(main, "Portrait", kit::Top(0, -230, 0));
  stage.SetScale(1.7f);
  card.portrait = stage.Add<Rig>();
  const Image& panel = kit::Panel(main, kit::Bottom(0, 190, 900, 330));
  card.txtDescription = kit::Text(panel, "", kit::Fill(50, 90, 50, 40));
  card.txtName = kit::Ribbon(panel, "", kit::Top(0, -6, 860, 152));
  return card;
}

BossWarring& BossWarring::Build(Node& parent) {
  Node& node = kit::Group(parent, "BossWarring");
  auto& warning = node.Add<BossWarring>();
  warning.cgMain = node.Add<FadeGroup>(0.f);
  // A faint red wash over the whole screen, inside the fade group so that it blinks along with the
  // band.
  kit::Panel(node, kit::Fill(), {}, kit::kRed.WithAlpha(0.16f));
  const Image& band = kit::Panel(node, kit::Centre(0, 0, 1080, 260), "battle/boss_warning_band");
  kit::Icon(band, "battle/boss_warning", kit::Top(0, 130, 320));
  kit::Text(band, "WARNING!", kit::Centre(0, 22, 900, 110), kit::kTitle.Sized(96));
  kit::Text(band, "A BOSS IS COMING", kit::Centre(0, -50, 900, 50), kit::kBody.Tinted(kit::kGold));
  return warning;
}

InfoPowerupInGame& InfoPowerupInGame::Build(Node& parent) {
  // The 150 matches `kBannerTravel` in info_panels.cpp. The banner is 220 high, so at 150 above
  // the top edge its lower side is still 40 out of sight, and at -150 it hangs 40 below the edge.
  Node& node = kit::Panel(parent, kit::Top(0, 150, 900, 220)).GetNode();
  node.SetName("InfoPowerup");
  node.Add<TouchBlocker>();
  auto& banner = node.Add<InfoPowerupInGame>();
  banner.cg = node.Add<FadeGroup>(0.f);
  // An unseen banner must not swallow touches; `ShowNext` turns the blocking on while there is a
  // pick to show.
  banner.cg->SetBlocksTouches(false);
  banner.txtTitle = kit::Text(node, "", kit::Top(0, -56, 820, 60), kit::kButton.Tinted(kit::kGold));
  banner.txtDes = kit::Text(node, "", kit::Fill(40, 90, 40, 26), kit::kSmall);
  return banner;
}

}  // namespace vantor
