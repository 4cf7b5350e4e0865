/*
 * Lays out three pick popups: one that gives a ball, one that offers powerups in three slots, and
 * one that shows a grid of powerup cards. Each Build creates its popup through the kit, fills the
 * screen's references, connects the buttons to the screen's handlers and hands the screen to the
 * hub. No pick is drawn here; the screens do that themselves. The cards and the powerup lesson's
 * dimming and hand take their columns from the same helper, so they stay aligned when the pitch
 * changes.
 */
#include <fmt/format.h>
#include "battle/screens/picks/ball_group.h"
#include "battle/screens/picks/panel_ball_info.h"
#include "battle/screens/picks/popup_ball.h"
#include "battle/screens/picks/popup_powerup.h"
#include "battle/screens/picks/powerup_card.h"
#include "battle/screens/picks/ui_powerup_mode_piece.h"
#include "battle/screens/widgets.h"

namespace vantor {
namespace {

// With cards 332 wide, a pitch of 348 leaves a gap of 16, and ColumnX gives -348, 0 and 348 for
// columns 0, 1 and 2.
constexpr float kCardPitch = 348;
constexpr Vec2 kCardSize{332, 640};

/// A pick floats on the dim under a ribbon, and only a choice closes it.
kit::PopupStyle PickStyle(std::string_view title, float height, kit::Hue ribbon) {
  // The style brings no close button, so a popup that may be dismissed early has to add its own,
  // as PopupPowerup does.
  return {.title = title,
          .size{1080, height},
          .panel = "",
          .ribbon = ribbon,
          .close = false,
          .lockBack = true,
          .transition = TranstionType::None};
}

/// The centre of one of three cards side by side.
float ColumnX(std::size_t column) { return (static_cast<float>(column) - 1) * kCardPitch; }

Node& SelectionMark(const PowerupCard& card) {
  Node& mark = kit::Panel(card, kit::Fill(-8), "ui/kit/rounded_outline", kit::kGold).GetNode();
  kit::Icon(mark, "ui/kit/check_box_on", kit::TopRight(-40, -36, 84));
  return mark;
}

}  // namespace

void PopupBall::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupBall>(hub, "PopupBall", PickStyle("NEW BALL!", 1160, kit::Hue::Blue));
  PopupBall& popup = ui.screen;

  Node& reel = kit::Group(ui.content, "Reel");
  popup.cgBall = reel.Add<FadeGroup>();
  TapAnywhere(reel, "Continue").SetUpEvent(popup, &PopupBall::EventButtonContinue);
  Rays(reel, kit::Sized(1100), kit::kBlue.WithAlpha(0.4f));
  popup.ballGroup = BallGroup::Build(reel);
  // The reel's own stop and a tap on the screen reach the same handler, which lets only the first
  // of them through.
  popup.ballGroup->stopped.Connect(popup, &PopupBall::EventButtonContinue);
  popup.txtTaptoContinue = TapToContinue(reel);

  popup.panelBallInfo = PanelBallInfo::Build(ui.content);
  popup.panelBallInfo->CloseButton().SetUpEvent(popup, &PopupBall::EventButtonClose);
  popup.flyingBall = BallTile::Build(ui.content, kit::Sized(250));
  // One flying ball serves every flight, and PresentBall switches it on. It is 250 in size like
  // the tile in the info panel, so at scale 1 the tile can replace it without a jump.
  popup.flyingBall->GetNode().SetActive(false);
  popup.BuildTutorialHint(ui.content);
  hub.popupBall = popup;
}

void PopupBall::BuildTutorialHint(Node& parent) {
  // Dims all but the reel's window.
  maskTutorial = kit::Group(parent, "TutorialMask");
  // Each band is 690 high around 520 or -520, so it begins 345 nearer the middle, at 175 or -175.
  // That leaves a clear strip 350 high.
  for (const float y : {520.f, -520.f}) {
    kit::Panel(maskTutorial, kit::Centre(0, y, 1080, 690), Picture(), kBlack.WithAlpha(0.6f));
  }
  txtTutorial = kit::Group(parent, "TutorialHint");
  const Image& note = kit::Panel(txtTutorial, kit::Centre(0, -420, 900, 170), kit::kCream);
  kit::Text(note, "Each new level brings a ball:\nwatch which one you get!", kit::Fill(28),
            kit::kInked.Sized(46));
  handTutorial = kit::Group(parent, "Hand");
  kit::Icon(handTutorial, "ui/icons/tutorial_hand", kit::Centre(30, -230, 192));
  // The hints stay hidden until Active(bool) is told to give a lesson.
  for (Node* hint : {&*maskTutorial, &*handTutorial, &*txtTutorial}) hint->SetActive(false);
}

void PopupPowerup::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupPowerup>(hub, "PopupPowerup",
                                     PickStyle("Choose a powerup", 1100, kit::Hue::Red));
  PopupPowerup& popup = ui.screen;
  for (std::size_t slot = 0; slot < popup.powerupGroups.size(); ++slot) {
    PowerupGroup& group =
        PowerupGroup::Build(ui.body, fmt::format("Powerup{}", slot + 1),
                            kit::Centre(ColumnX(slot), 0, kCardSize.x, kCardSize.y));
    // The slot is captured by value because the loop variable is gone when the tap comes. The
    // popup is captured by reference, so it has to outlive its buttons.
    group.Button().SetUpEvent(popup, [&popup, slot] { popup.SelectPowerup(slot); });
    popup.powerupGroups[slot] = group;
  }
  // The price on the button and the charge in EventButtonReset come from the same constant, which
  // keeps them equal.
  popup.btnReset =
      kit::Slab(ui.body, "Redraw", "Redraw", kit::Centre(0, -500, 380, 156), kit::Hue::Green)
          .SetPrice(kit::Inline::Gem, kRedrawGems)
          .SetUpEvent(popup, &PopupPowerup::EventButtonReset);
  popup.BuildTutorialHint(ui.body);
  // Refresh shows or hides this button by a developer switch each time the popup is prepared.
  popup.btnClose = kit::CloseButton(ui.content, kit::TopRight(-90, -90, 96))
                       .SetUpEvent(popup, &PopupPowerup::EventButtonClose);
  hub.popupPowerup = popup;
}

void PopupPowerup::BuildTutorialHint(Node& parent) {
  maskTutorial = kit::Group(parent, "TutorialMask");
  // The dimming starts at slot 1 because the lesson leaves only the first card open to a tap.
  for (std::size_t slot = 1; slot < powerupGroups.size(); ++slot) {
    kit::Panel(maskTutorial, kit::Centre(ColumnX(slot), 0, kCardSize.x, kCardSize.y),
               "ui/kit/rounded", kBlack.WithAlpha(0.6f));
  }
  hintTutorial = kit::Group(parent, "TutorialHint");
  const Image& note = kit::Panel(hintTutorial, kit::Centre(0, -700, 900, 170), kit::kCream);
  kit::Text(note, "Tap the card: a powerup lasts\nfor the whole battle!", kit::Fill(28),
            kit::kInked.Sized(46));
  // The hand hangs under the hint, so it appears and goes with the note. Its group is what the
  // bobbing moves, while the icon inside carries the offset to the first card.
  handTutorial = kit::Group(hintTutorial, "Hand");
  kit::Icon(handTutorial, "ui/icons/tutorial_hand", kit::Centre(ColumnX(0) + 30, -350, 192));
}

void UiPowerupModePiece::Build(UiHub& hub) {
  auto ui = kit::Popup<UiPowerupModePiece>(hub, "UiPowerupModePiece",
                                           PickStyle("Choose 3 powerups", 1720, kit::Hue::Purple));
  UiPowerupModePiece& picker = ui.screen;
  picker.cgMain = picker.GetNode().Add<FadeGroup>();
  for (std::size_t slot = 0; slot < picker.contents.size(); ++slot) {
    // Integer division gives the row and the remainder the column: slot 7 is row 2, column 1, so y
    // is -340 - 904 = -1244 and x is 0. Cards 430 high at a step of 452 leave 22 between rows.
    const float y = -340 - 452 * static_cast<float>(slot / 3);
    PowerupCard& card =
        PowerupCard::Build(ui.body, kit::Top(ColumnX(slot % 3), y, kCardSize.x, 430), 176);
    kit::Tappable(card, fmt::format("Piece{}", slot + 1)).SetUpEvent(picker, [&picker, slot] {
      picker.OnSelected(slot);
    });
    // Each card is kept with its mark under the same index that its tap passes to OnSelected.
    picker.contents[slot] = {card, SelectionMark(card)};
  }
  picker.txtSelected = kit::Text(ui.body, "", kit::Bottom(0, 200, 700, 70), kit::kButton);
  picker.confirmGlow = kit::Glow(ui.body, kit::Bottom(0, 70, 800, 360)).GetNode();
  picker.btnConfirm = kit::Slab(ui.body, "Confirm", "Confirm", kit::Bottom(0, 70, 440, 140))
                          .SetUpEvent(picker, &UiPowerupModePiece::EventButtonConfirm);
  hub.uiPowerupModePiece = picker;
}

}  // namespace vantor
