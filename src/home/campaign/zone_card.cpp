/*
 * Builds the home page's zone card once, then repaints it from the player's progress and the zone
 * table. Build fills the refs that the other methods dereference, so it has to run first. Both
 * refreshes go through ShowIsland for the picture and the grid colours, and differ in what they
 * ask of the grid afterwards. ActionAnimationIcons works apart from them and changes only the
 * glow, the island's position and the light.
 */
#include "home/campaign/zone_card.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "foundations/kit/kit.h"
#include "home/campaign/grid_home.h"
#include "home/campaign/line_move.h"

namespace vantor {
namespace {

constexpr float kHighlightAlpha = 0.75f;
constexpr float kHighlightSeconds = 1;
constexpr float kBobUnits = 8;
constexpr float kIslandScale = 0.88f;

}  // namespace

ZoneCard& ZoneCard::Build(Node& page) {
  using namespace kit;
  auto& card = Group(page, "Zone").Add<ZoneCard>();
  card.highlight = Glow(card, Top(0, -680, 1150), Colour::Hex(0x8f86c9, 0));

  Node& stand = Group(card, "ZoneCard", Top(0, -706, 660, 740));
  Tappable(stand, "ZoneCard").SetUpEvent(card, [] { Screens().popupInfoZone.Open(); }).staticAnim =
      true;
  card.imgIsland = Icon(stand, {}, Sized(760, 960));
  card.imgIsland->GetNode().SetScale(kIslandScale);
  // Where every island's picture leaves room for the board.
  Node& board = Group(card.imgIsland, "Board", Centre(0, 16, 504, 528));
  card.light = LineMove::Around(Group(board, "Light", Fill(-10)));
  card.grid = GridHome::Build(board);

  card.txtName = Text(card, "", Top(0, -190, 720, 90), kTitle);
  card.txtWave = Text(card, "", Top(0, -260, 600, 56), kButton.Sized(44).Tinted(kGold));
  return card;
}

void ZoneCard::RefreshUIZone() {
  const ZoneState& progress = DataDynamic::ZoneData();
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  // A zone below the highest unlocked one counts as finished and shows its full count. Otherwise
  // the reached wave is taken as zero-based and capped: with a MaxWave of 30, WaveReached 4 shows
  // 05/30, and 30 shows 30/30 rather than 31/30.
  const int wave = progress.Zone < progress.ZoneUnlocked
                       ? zone.MaxWave
                       : std::min(progress.WaveReached, zone.MaxWave - 1) + 1;
  txtName->SetText(fmt::format("{}. {}", progress.Zone, zone.ZoneName));
  txtWave->SetText(fmt::format("WAVE {:02}/{:02}", wave, zone.MaxWave));
  ShowIsland();
  grid->UpdateEnemiesZone(progress.Zone);
}

void ZoneCard::ShowZoneAhead() {
  ShowIsland();
  grid->ShowFiguresOf(DataDynamic::ZoneData().Zone);
}

void ZoneCard::ShowIsland() {
  imgIsland->SetPicture(DataConstants::ZoneData().CurrentZone().Island);
  grid->UpdateColorGrid();
}

void ZoneCard::ActionAnimationIcons(bool status) {
  Node& island = imgIsland->GetNode();
  // The old tween goes first, then alpha and position return to rest, so a second start does not
  // bob from a half-raised island and a stop leaves nothing lit or displaced.
  sAnim1.Kill();
  highlight->SetAlpha(0);
  island.SetAnchoredPosition({0, 0});
  if (!status) return light->KillMove();

  light->StartMove();
  sAnim1 =
      Tween::Sequence(*this)
          .Append(Tween::Fade(*highlight, kHighlightAlpha, kHighlightSeconds).Ease(Ease::Linear))
          .Join(Tween::AnchoredMoveY(island, kBobUnits, kHighlightSeconds).Ease(Ease::InOutSine))
          .Loops(Tween::kForever, Loop::BackAndForth);
}

}  // namespace vantor
