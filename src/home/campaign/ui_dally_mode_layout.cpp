/*
 * Lays out the daily modes panel: a ribbon, a close button and one card for each of the two modes.
 * `Build` describes each card in a `Poster`, and `AddCard` turns it into nodes and keeps those
 * that change in a `ModeCard`. `UpdateUI` later works through these cards.
 */
#include "foundations/kit/kit.h"
#include "home/campaign/ui_dally_mode.h"
#include "home/shell/ui_home.h"

namespace vantor {

using namespace kit;

// What differs between the cards. `days` is only text: `IsOpenToday` decides when a mode opens, so
// the two have to be changed together.
struct UiDallyMode::Poster {
  GameMode mode;
  const char* title;
  const char* pitch;
  const char* days;
  const char* banner;
  float y;
};

void UiDallyMode::Build(UiHub& hub, Node& page) {
  auto& panel = Group(page, "UiDallyMode").Add<UiDallyMode>();
  panel.cgMain = panel.GetNode().Add<FadeGroup>();
  Ribbon(panel, "DAILY MODES", Top(0, -250, 760, 152), Hue::Purple);
  CloseButton(panel, Top(460, -235, 96)).SetUpEvent(panel, &UiDallyMode::Close);
  // The cards are 600 high and 640 apart, which leaves a gap of 40.
  panel.AddCard({GameMode::GoldMiner, "Gold Miner", "Smash all you can for a heap of coins.",
                 "Sun, Mon, Wed, Fri", "events/banner_gold_miner", -660});
  panel.AddCard({GameMode::Piecetrial, "Piece Trial", "Beat two bosses to win ball pieces.",
                 "Sun, Tue, Thu, Sat", "events/banner_piece_trial", -1300});
  hub.uiDallyMode = panel;
}

void UiDallyMode::AddCard(const Poster& poster) {
  const Image& board = Panel(*this, Top(0, poster.y, 1010, 600));
  const Image& banner = Icon(board, poster.banner, Top(0, -205, 960, 360));
  Text(banner, poster.title, TopLeft(280, -80, 480, 90), kTitle.Left());
  Text(banner, poster.pitch, TopLeft(255, -190, 430, 110), kBody.Left());
  Text(banner, poster.days, BottomLeft(255, 60, 430, 44), kSmall.Tinted(kGold).Left());

  ModeCard card{poster.mode};
  card.txtEntries = Text(board, "", BottomLeft(290, 155, 480, 56), kBody.Sized(46).Left());
  card.txtEndsIn = Text(board, "", BottomLeft(290, 90, 480, 50), kBody.Tinted(kMist).Left());
  // The mode is copied into the handler, because the poster is a temporary that is gone once
  // `AddCard` returns.
  card.button = Slab(board, "Play" + std::string(NameOf(poster.mode)), "PLAY",
                     BottomRight(-220, 118, 360, 150))
                    .SetPrice(Inline::Stamina, UiHome::kDailyModeStamina)
                    .SetUpEvent(*this, [this, mode = poster.mode] { Play(mode); });

  // Added after the button so as to lie over it, with a blocker that keeps taps from Play while
  // the mode is closed.
  card.cover = Panel(board, Fill(), kSlate, Colour::Hex(0x504c60, 0.86f)).GetNode();
  card.cover->Add<TouchBlocker>();
  Icon(card.cover, "ui/icons/lock", Centre(0, 110, 130));
  // A child of the cover, so it comes and goes with it; `txtEndsIn` sits on the board and is
  // switched by itself.
  card.txtOpensIn = Text(card.cover, "", Centre(0, -30, 600, 150), kBody.Sized(56));
  cards.push_back(card);
}

}  // namespace vantor
