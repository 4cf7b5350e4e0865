/*
 * Runs the pause screen's row of equipped balls: its tiles, their counts, and the slides in and
 * out. `Poolling` puts the row into a known hidden state, `Active` counts the balls and starts the
 * entrance, and `Hide` sends them off and then hides the group. Two flags steer this: `onAnim`
 * marks a slide in progress, and `active` tells the close button which way to go. The slides are
 * tweens owned by the component, so killing its tweens stops the whole row at once.
 */
#include "battle/screens/pause/ball_hub_info.h"

#include <fmt/format.h>
#include "battle/level_manager.h"
#include "battle/screens/widgets.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "engine/render/canvas.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/ui_button.h"

namespace vantor {
namespace {

constexpr float kPitch = 170;
// Both ends of the slide lie to the right of the tray, which is 910 wide and clips what leaves it.
constexpr float kEnterFromX = 1000;
constexpr float kLeaveToX = 1200;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kSlideSeconds = 0.1f;
/// The close button's places, from the tray's right edge.
constexpr float kCloseShownX = -65;
constexpr float kCloseTuckedX = 150;
/// A fingertip's width.
constexpr float kCloseSideUnits = 88;
constexpr float kCloseSlideSeconds = 0.25f;

/// The frames of the outer balls open inwards, to stay on the screen.
constexpr std::array kFrameSides = {InfoDirection::Left, InfoDirection::Center,
                                    InfoDirection::Center, InfoDirection::Center,
                                    InfoDirection::Right};

/// Adds one ball's slide to that of the row, a moment after the ball before it.
void Slide(const Tween& row, std::size_t order, Node& ball, float toX) {
  // Slides overlap: slot 0 starts at once, slot 4 after 0.2 seconds, and the row is done at 0.3.
  row.Insert(static_cast<float>(order) * kStaggerSeconds,
             Tween::AnchoredMoveX(ball, toX, kSlideSeconds).Ease(Ease::Linear));
}

void MoveX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

// Alpha alone would leave an invisible row that still takes touches, so all three settings change
// together.
void ShowRow(FadeGroup& group, bool shown) {
  group.SetAlpha(shown ? 1 : 0);
  group.SetInteractable(shown);
  group.SetBlocksTouches(shown);
}

}  // namespace

BallHubInfo& BallHubInfo::Build(Node& row, Node& title) {
  auto& list = row.Add<BallHubInfo>();
  list.cg = row.Add<FadeGroup>(0.f);
  list.title = title;
  for (std::size_t slot = 0; slot < list.buttonBallInfos.size(); ++slot) {
    // Slot 2 rests at 0, slot 0 at -340 and slot 4 at 340. The same value is kept in `posDefault`
    // for the entrance to return to.
    const float x = (static_cast<float>(slot) - 2) * kPitch;
    BallTile& tile = BallTile::Build(row, kit::Centre(x, 12, 150));
    Label& count = kit::Badge(tile, "", kit::Bottom(0, -4, 84, 56), kit::Hue::Blue);
    list.buttonBallInfos[slot] = {tile, count};
    list.posDefault[slot] = x;
    // The kind and the position are read when the ball is held, not when the row is built, so a
    // changed set or a moved tile still gets the right frame.
    const auto showFrame = [&tile, slot] {
      Bus().Dispatch(EventKey::EventFrameBallInfo{DataDynamic::BallData().BallEquip()[slot],
                                                  tile.GetNode().Position(), kFrameSides[slot]});
    };
    kit::Holdable(tile, fmt::format("Ball{}", slot + 1)).SetUpEvent(list, showFrame, [] {
      Bus().Dispatch(EventKey::EventHideFrameInfo);
    });
  }
  list.btnClose = kit::CloseButton(row, kit::Right(kCloseTuckedX, 0, kCloseSideUnits));
  list.btnClose->GetNode().SetName("HideBalls");
  list.btnClose->SetUpEvent(list, &BallHubInfo::Hide);
  return list;
}

void BallHubInfo::Poolling() {
  // Stopping a slide midway leaves its flag, the row's visibility and the button's lock as they
  // were, so each is reset by hand.
  Tween::KillOf(*this);
  onAnim = false;
  ShowRow(*cg, false);
  btnClose->UnLock();
}

void BallHubInfo::Active() {
  // A second call during a slide would start a rival sequence on the same tiles.
  if (onAnim) return;
  active = onAnim = true;
  UpdateInfo();
  Show();
}

void BallHubInfo::UpdateInfo() {
  for (std::size_t slot = 0; slot < buttonBallInfos.size(); ++slot) {
    const auto& [tile, txtball] = buttonBallInfos[slot];
    const BallType kind = DataDynamic::BallData().BallEquip()[slot];
    const int quantity = Level().ballHub->GetBallQuantity(kind);
    tile->Show(kind);
    // A kind that has run out keeps its tile, shaded and with its count.
    tile->SetShaded(quantity <= 0);
    txtball->SetText(std::to_string(quantity));
  }
}

void BallHubInfo::Show() {
  title->SetActive(false);
  // The button is tucked away first, so that the end of the entrance can slide it in from there.
  MoveX(btnClose->GetNode(), kCloseTuckedX);
  onAnim = true;
  ShowRow(*cg, true);
  if (!xHorizontal) return;
  // `active` must already be true when this runs, as it decides where the close button goes.
  const Tween entrance = Tween::Sequence(*this).OnComplete([this] {
    AnimateCloseButton();
    onAnim = false;
    title->SetActive(true);
  });
  for (std::size_t slot = 0; slot < buttonBallInfos.size(); ++slot) {
    Node& node = buttonBallInfos[slot].tile->GetNode();
    MoveX(node, kEnterFromX);
    Slide(entrance, slot, node, posDefault[slot]);
  }
}

void BallHubInfo::Hide() {
  title->SetActive(false);
  // Cleared before the button is animated, or the button would slide in and not out.
  active = false;
  AnimateCloseButton();
  if (!xHorizontal) return;
  // An entrance still running would otherwise fight the exit and bring the title back at its end.
  Tween::KillOf(*this);
  const Tween exit = Tween::Sequence(*this).OnComplete([this] {
    onAnim = false;
    // Unseen balls take no holds either.
    ShowRow(*cg, false);
    // The row takes 0.3 seconds to leave and the button 0.25, so the button is already out of
    // sight here.
    btnClose->SetActive(false);
    btnClose->UnLock();
  });
  // The test comes before the decrement, so the unsigned index reaches 0 without wrapping.
  for (std::size_t slot = buttonBallInfos.size(); slot-- > 0;) {
    Slide(exit, slot, buttonBallInfos[slot].tile->GetNode(), kLeaveToX);
  }
}

void BallHubInfo::AnimateCloseButton() {
  // Over the pause screen the button keeps its place.
  if (Screens().uiPause.View()->IsShown()) return;
  UIButton& button = *btnClose;
  // Locked while it moves, and unlocked again when it lands.
  button.Lock();
  button.SetActive(true);
  Tween::KillOf(button.GetNode());
  Tween::AnchoredMoveX(button.GetNode(), active ? kCloseShownX : kCloseTuckedX, kCloseSlideSeconds)
      .Ease(Ease::Linear)
      .OnComplete([&button] { button.UnLock(); });
}

void UIPauseBallGroup::UpdateBallUI() {
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  for (std::size_t slot = 0; slot < equipped.size(); ++slot) {
    listBallGroup[slot]->SetPicture(DataConstants::BallData().GetSprite(equipped[slot]));
  }
}

}  // namespace vantor
