/*
 * Lays out the pause screen: a shelf of powerups, a tray of balls and a row of three buttons.
 * `Build` fills the screen's fields and publishes it on the hub, while `AddPowerupCell` is called
 * for each held powerup whenever the screen is refreshed. Powerups and balls share one way of
 * showing details, with events that open a frame on hold and hide it on release.
 */
#include "battle/screens/pause/ball_hub_info.h"
#include "battle/screens/pause/ui_pause.h"
#include "data/data_constants.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "powerups/offers/powerup_default.h"

namespace vantor {
namespace {

constexpr kit::TextStyle kHeading = kit::kBody.Sized(44).Tinted(kit::kGold);

}  // namespace

void UiPause::Build(UiHub& hub) {
  // The popup gets no close button of its own, so Resume is the button that closes it.
  auto ui = kit::Popup<UiPause>(hub, "UiPause",
                                {.title = "PAUSE",
                                 .size{1000, 1400},
                                 .order = 17,
                                 .ribbon = kit::Hue::Blue,
                                 .close = false,
                                 .transition = TranstionType::None});
  UiPause& pause = ui.screen;
  pause.txtTitle = ui.title;

  kit::Text(ui.body, "POWERUPS", kit::Top(0, -135, 800, 60), kHeading);
  const Image& shelf = kit::Panel(ui.body, kit::Top(0, -460, 910, 570), kit::kWell);
  // Five cells of 150 with four gaps of 20 take 830 units, which fits the 886 left inside the
  // shelf.
  pause.tfParentContent = kit::List(shelf, "Powerups", kit::Fill(12), kCellsPerRow, 20).Content();
  // This label belongs to the shelf and not to the list's content, so it survives when the cells
  // are destroyed.
  pause.txtNoPowerups = kit::Text(shelf, "No powerups yet.\nHit a chest to earn one!",
                                  kit::Fill(40), kit::kBody.Tinted(kit::kMist));

  const Label& ballsTitle = kit::Text(ui.body, "BALLS", kit::Top(0, -800, 800, 60), kHeading);
  const Image& tray = kit::Panel(ui.body, kit::Top(0, -955, 910, 230), kit::kWell);
  // The balls start and end their slides beyond the tray's edge, and the mask hides them there.
  tray.GetNode().Add<ClipMask>();
  pause.ballInfo = BallHubInfo::Build(kit::Group(tray, "Balls"), ballsTitle.GetNode());
  kit::Text(ui.body, "Hold a powerup or a ball to read about it", kit::Top(0, -1112, 880, 50),
            kit::kSmall.Tinted(kit::kMist));

  Node& buttons = kit::Row(ui.body, kit::Bottom(0, 140, 900, 150), 40);
  // Home opens the exit screen over this one, and does not leave the battle by itself.
  pause.btnHome = kit::Slab(buttons, "Home", "", kit::Sized(150, 140), kit::Hue::Red)
                      .SetIcon("ui/icons/home")
                      .SetUpEvent(pause, [] { Screens().uiExit.Open(); });
  // Popping the screen is enough, since `Closed` then sets the state to Resume.
  pause.btnResume =
      kit::Slab(buttons, "Resume", "Resume", kit::Sized(440, 140)).SetUpEvent(pause, [] {
        Ui().Pop();
      });
  pause.btnSound = kit::Slab(buttons, "Music", "", kit::Sized(150, 140), kit::Hue::Blue)
                       .SetIcon("ui/icons/music")
                       .SetUpEvent(pause, &UiPause::EventButtonSound);
  hub.uiPause = pause;
}

void UiPause::AddPowerupCell(PowerupType type, int index) {
  const PowerupDefault& table = DataConstants::PowerupData();
  // Elite powerups get the Epic frame, and all other rarities the Rare one.
  Image& cell =
      kit::Panel(tfParentContent, kit::Sized(150),
                 UiHub::GetFrameBall(table.GetRarity(type) == PowerupRarity::Elite ? Rarity::Epic
                                                                                   : Rarity::Rare));
  kit::Icon(cell, table.GetSprite(type), kit::Centre(0, 3, 128));

  // The frame opens inwards from the outer columns: index 5 is column 0 and gives Left, index 7 is
  // column 2 and gives Center, index 9 is column 4 and gives Right.
  const int column = index % kCellsPerRow;
  const InfoDirection side = column == 0                  ? InfoDirection::Left
                             : column == kCellsPerRow - 1 ? InfoDirection::Right
                                                          : InfoDirection::Center;
  // The position is read at the moment of the hold, so the frame opens where the cell then is.
  const auto showFrame = [&cell, type, side] {
    Bus().Dispatch(EventKey::EventFramePowerupInfo{type, cell.GetNode().Position(), side});
  };
  // The handlers are tied to the cell and not to the screen, as they hold a reference to it and
  // cells are destroyed at each closing.
  kit::Holdable(cell, std::string(NameOf(type))).SetUpEvent(cell, showFrame, [] {
    Bus().Dispatch(EventKey::EventHideFrameInfo);
  });
}

}  // namespace vantor
