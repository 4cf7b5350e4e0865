#include "battle/screens/pause/ball_hub_info.h"

#include <fmt/format.h>
#include "battle/level_manager.h"
#include "battle/screens/widgets.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

constexpr float kPitch = 170;
constexpr float kOffScreenX = 1000;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kSlideSeconds = 0.1f;

/// The frames of the outer balls open inwards, to stay on the screen.
constexpr std::array kFrameSides = {InfoDirection::Left, InfoDirection::Center,
                                    InfoDirection::Center, InfoDirection::Center,
                                    InfoDirection::Right};

/// Adds one ball's slide to that of the row, a moment after the ball before it.
void Slide(const Tween& row, std::size_t slot, Node& ball, float toX) {
  row.Insert(static_cast<float>(slot) * kStaggerSeconds,
             Tween::AnchoredMoveX(ball, toX, kSlideSeconds).Ease(Ease::Linear));
}

}  // namespace

BallHubInfo& BallHubInfo::Build(Node& row) {
  auto& list = row.Add<BallHubInfo>();
  for (std::size_t slot = 0; slot < list.buttonBallInfos.size(); ++slot) {
    const float x = (static_cast<float>(slot) - 2) * kPitch;
    BallTile& tile = BallTile::Build(row, kit::Centre(x, 12, 150));
    Label& count = kit::Badge(tile, "", kit::Bottom(0, -4, 84, 56), kit::Hue::Blue);
    list.buttonBallInfos[slot] = {tile, count, x};
    const auto showFrame = [&tile, slot] {
      Bus().Dispatch(EventKey::EventFrameBallInfo{DataDynamic::BallData().BallEquip()[slot],
                                                  tile.GetNode().Position(), kFrameSides[slot]});
    };
    kit::Holdable(tile, fmt::format("Ball{}", slot + 1)).SetUpEvent(list, showFrame, [] {
      Bus().Dispatch(EventKey::EventHideFrameInfo);
    });
  }
  return list;
}

void BallHubInfo::Poolling() {
  Tween::KillOf(*this);
  GetNode().SetActive(false);
}

void BallHubInfo::Active() {
  GetNode().SetActive(true);
  const Tween entrance = Tween::Sequence(*this);
  for (std::size_t slot = 0; slot < buttonBallInfos.size(); ++slot) {
    const auto& [tile, txtball, restX] = buttonBallInfos[slot];
    const BallType kind = DataDynamic::BallData().BallEquip()[slot];
    const int quantity = Level().ballHub->GetBallQuantity(kind);
    tile->Show(kind);
    tile->SetShaded(quantity <= 0);
    txtball->SetText(std::to_string(quantity));

    Node& node = tile->GetNode();
    node.SetAnchoredPosition({kOffScreenX, node.AnchoredPosition().y});
    Slide(entrance, slot, node, restX);
  }
}

void BallHubInfo::Hide() {
  Tween::KillOf(*this);
  const Tween exit = Tween::Sequence(*this).OnComplete([this] { Poolling(); });
  for (std::size_t slot = 0; slot < buttonBallInfos.size(); ++slot) {
    Slide(exit, slot, buttonBallInfos[slot].tile->GetNode(), kOffScreenX);
  }
}

void UIPauseBallGroup::UpdateBallUI() {
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  for (std::size_t slot = 0; slot < equipped.size(); ++slot) {
    listBallGroup[slot]->SetPicture(DataConstants::BallData().GetSprite(equipped[slot]));
  }
}

}  // namespace vantor
