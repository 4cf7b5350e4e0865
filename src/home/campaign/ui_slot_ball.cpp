/*
 * Shows the ball sets as pages of a snapping strip, with a marker for each. The page the strip
 * rests on is the choice itself: `OnChanger` writes it to the player's data, and `UpdateUI` reads
 * it back to scroll there. The cells are made once in `Build`, and redrawing only changes what
 * they show.
 */
#include "home/campaign/ui_slot_ball.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kMarkerSeconds = 0.25f;
constexpr float kChosenMarkerScale = 1.3f;
constexpr float kOtherMarkerAlpha = 0.5f;

}  // namespace

UISlotBall& UISlotBall::Build(Node& strip) {
  using namespace kit;
  auto& slots = strip.Add<UISlotBall>();
  Panel(strip, Fill(), "ui/kit/rounded", kInk.WithAlpha(0.5f));
  Node& view = Group(strip, "SetStrip", Fill(8, 0, 8, 0));
  view.Add<ClipMask>();
  slots.scrollSnap = SnapScroller::AddTo(view);
  // This is how a swipe reaches the save; there is no separate button to confirm a set.
  slots.scrollSnap->pageChanged.Connect(slots, &UISlotBall::OnChanger);

  Node& markers = Row(strip, Bottom(0, -20, 200, 20), 18);
  for (ComboBallInHome& combo : slots.comboBalls) {
    Node& row = Row(slots.scrollSnap->Content(), Fill(), 8);
    // One cell for each slot of a set, which lets `UpdateUI` index the cells by slot without a
    // check.
    for (std::size_t i = 0; i < BallSet().size(); ++i) {
      RewardCell& cell = Reward(row, Sized(118));
      Centre(0, 3, 80).ApplyTo(cell.Icon().GetNode());
      combo.balls.emplace_back(cell);
    }
    combo.marker = Icon(markers, "ui/kit/circle", Sized(16));
  }
  RoundButton(strip, "EditSets", "ui/icons/swap", Right(62, 0, 96)).SetUpEvent(slots, [] {
    Screens().uiHome->SetPage(kBallsPage, true);
  });
  return slots;
}

void UISlotBall::UpdateUI() {
  for (int set = 0; set < BallData::kSets; ++set) {
    const BallSet& kinds = DataDynamic::BallData().ListCombo[set];
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
      const BallContainer& ball = DataConstants::BallData().GetBall(kinds[slot]);
      comboBalls[set].balls[slot]->Show(ball.SpriteInGame, "", ball.Rarity);
    }
  }
  // Comes after the cells are filled, and passes the stored set, so the strip agrees with the
  // save.
  scrollSnap->SetPage(DataDynamic::PlayerData().BallCombo, true);
}

void UISlotBall::OnChanger(int set) {
  DataDynamic::PlayerData().BallCombo = set;
  for (int index = 0; index < BallData::kSets; ++index) {
    Image& marker = *comboBalls[index].marker;
    // With set 1 chosen, marker 1 goes to full alpha and 1.3 times its size, while 0 and 2 go to
    // half alpha and normal size.
    Tween::Fade(marker, index == set ? 1 : kOtherMarkerAlpha, kMarkerSeconds);
    Tween::Scale(marker.GetNode(), index == set ? kChosenMarkerScale : 1, kMarkerSeconds);
  }
}

}  // namespace vantor
