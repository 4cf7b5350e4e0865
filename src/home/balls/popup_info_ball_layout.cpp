/*
 * Creates the widgets of the ball popup and stores the ones that change, leaving their texts empty
 * or provisional until Refresh fills them. The summary goes at the top, the passives below it and
 * the buttons at the bottom. Build registers the popup with the hub last, when its references are
 * set.
 */
#include <fmt/format.h>

#include "engine/particles/particles.h"
#include "foundations/kit/kit.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/upgrade_badge.h"

namespace vantor {

using namespace kit;

void PopupInfoBall::Build(UiHub& hub) {
  auto ui = Popup<PopupInfoBall>(
      hub, "PopupInfoBall", {.title = "Ball", .size{980, 1380}, .order = 15, .ribbon = Hue::Blue});
  PopupInfoBall& popup = ui.screen;
  // The frame's own title label doubles as the ball's name, so "Ball" is replaced on the first
  // redraw.
  popup.txtName = ui.title;
  popup.btnClose = ui.close;
  popup.BuildSummary(ui.body);
  popup.BuildPassives(ui.body);

  // Shares its spot with the button row. DrawButtons shows this hint just for a locked ball, when
  // both buttons are hidden.
  popup.txtLocked = Text(ui.body, "Find it in the shop's boxes", Bottom(0, 125, 860, 70),
                         kBody.Sized(46).Tinted(kMist));
  Node& buttons = Row(ui.body, Bottom(0, 125, 900, 150), 120);
  popup.btnEquip = Slab(buttons, "Equip", "Equip", Sized(380, 150), Hue::Blue);
  popup.btnEquip->SetUpEvent(popup, &PopupInfoBall::EventSwapBall);
  popup.btnUpgrade = Slab(buttons, "Upgrade", "Upgrade", Sized(380, 150), Hue::Green);
  popup.btnUpgrade->SetUpEvent(popup, &PopupInfoBall::EventUpgrade);
  hub.popupInfoBall = popup;
}

void PopupInfoBall::BuildSummary(Node& body) {
  Glow(body, TopLeft(220, -260, 520));
  picture = Reward(body, TopLeft(220, -255, 280));
  Centre(0, 6, 200).ApplyTo(picture->Icon().GetNode());
  burst = Group(picture, "Burst", Sized(0)).Add<Particles>("ui/reward_burst");
  // Keeps the burst still when the popup opens; EventUpgrade plays it after a successful upgrade.
  burst->SetPlayOnEnable(false);
  pieces = Bar(body, TopLeft(230, -440, 290, 54), Hue::Green);
  badge = UpgradeBadge::Build(pieces, Left(0, 0, 70));

  txtRarity = Text(body, "", TopLeft(680, -160, 480, 64), kButton.Left());
  txtLevel = Text(body, "", TopLeft(680, -245, 480, 64), kButton.Left());
  const Image& damage = Panel(body, TopLeft(680, -385, 490, 160), kWell);
  Icon(damage, "ui/icons/sword", Left(75, 0, 96));
  Text(damage, "Damage", Left(310, 36, 330, 44), kSmall.Tinted(kMist).Left());
  txtDamage = Text(damage, "", Left(310, -22, 330, 64), kButton.Left());

  txtSkill = Text(Panel(body, Top(0, -600, 890, 200), kNote), "", Fill(30, 16, 30, 16), kInked);
}

void PopupInfoBall::BuildPassives(Node& body) {
  // Three lines of 130 with two gaps of 12 take 414 of the 420 units.
  Node& column = Column(body, Top(0, -935, 890, 420), 12);
  for (std::size_t i = 0; i < passives.size(); ++i) {
    Node& line = Panel(column, Sized(890, 130), kWell).GetNode();
    // The label is taken from the same array that DrawPassives tests, so the two can't disagree.
    Badge(line, fmt::format("Lv {}", kPassiveLevels[i]), Left(90, 0, 136, 68), Hue::Blue);
    // The order follows the fields of PassiveLine: group, text, lock. The fade group sits on the
    // line itself, so dimming covers the badge and text together.
    passives[i] = {line.Add<FadeGroup>(),
                   Text(line, "", Fill(180, 10, 100, 10), kBody.Sized(36).Left()),
                   Icon(line, "ui/icons/lock", Right(-56, 0, 64)).GetNode()};
  }
}

}  // namespace vantor
