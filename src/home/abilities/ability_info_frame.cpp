/*
 * Shows the note for one node at a time and sells that node. `OpenPopup` stores the row and its
 * anchor, fills the note, places it and plays the opening; `Arrange` keeps it on the anchor while
 * the popup is active, even during the closing. `data` tells whether the frame is open:
 * `ClosePopup` clears it at once, though the popup stays active until the animation ends.
 */
#include "home/abilities/ability_info_frame.h"

#include "data/tables/ability_default.h"
#include "engine/render/screen.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_hub.h"
#include "home/abilities/ability_icon.h"
#include "home/prices.h"
#include "home/shell/home_canvas.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

using namespace kit;

constexpr Vec2 kNoteSize{540, 390};
/// From the node's centre to the note's.
constexpr float kSpaceUnits = 320;
// 320 - 195 - 14 = 111 from the node's centre. The tail is 44 high, so it spans 89 to 133 and
// overlaps the note's edge, at 125, by 8.
constexpr float kTailUnits = kSpaceUnits - kNoteSize.y / 2 - 14;
constexpr float kScaleSeconds = 0.15f;
constexpr float kMaskSeconds = 0.25f;
constexpr float kMaskAlpha = 0.65f;

std::string_view NoticeOf(AbilityObstacle obstacle) {
  if (obstacle == AbilityObstacle::Level) return "Level Insufficient";
  return obstacle == AbilityObstacle::PreviousNode ? "Unlock previous ability" : "";
}

}  // namespace

AbilityInfoFrame& AbilityInfoFrame::Build(Node& page) {
  auto& frame = Group(page, "AbilityInfoFrame").Add<AbilityInfoFrame>();
  frame.imgMask = Panel(frame, kit::Fill(), {}, kBlack.WithAlpha(0));
  frame.popup = Group(frame, "Popup", Sized(0));
  frame.popup->SetActive(false);
  frame.icon = AbilityIcon::Build(frame.popup, {0, 0});

  frame.note = Panel(frame.popup, Sized(kNoteSize.x, kNoteSize.y), kNote).GetNode();
  frame.note->Add<TouchBlocker>();
  frame.tail = Icon(frame.popup, "ui/kit/bubble_tail", Sized(64, 44)).GetNode();
  frame.txtName = Text(frame.note, "", Top(0, -56, 490, 64), kButton.Sized(52).Tinted(kGold));
  frame.txtDes = Text(frame.note, "", Top(0, -142, 490, 104), kInked.Sized(38));
  frame.txtDesNoti =
      Text(frame.note, "", Top(0, -220, 490, 44), kInked.Sized(34).Tinted(Colour::Hex(0xd8342c)));
  frame.imgTick = Icon(frame.note, "ui/icons/tick", Bottom(0, 95, 120)).GetNode();
  frame.btnUpgrade = Slab(frame.note, "BuyAbility", "", Bottom(0, 82, 320, 112), Hue::Green);
  frame.btnUpgrade->SetUpEvent(frame, &AbilityInfoFrame::Upgrade);
  return frame;
}

void AbilityInfoFrame::OpenPopup(const AbilityItem& node, Node& iconNode) {
  // A second tap on the open node must not replay the opening. A close sets `data` to null, so the
  // same node can open again while its closing still runs.
  if (data == &node) return;
  data = &node;
  anchor = iconNode;
  Fill();
  popup->SetActive(true);
  popup->SetScale(0);
  // Must follow the activation, as it does nothing for an inactive popup.
  Arrange();
  // A closing still under way would switch the popup off at its end.
  animation.Kill();
  animation = Tween::Sequence(*this)
                  .Append(Tween::Scale(*popup, 1, kScaleSeconds).Ease(Ease::Linear))
                  .Join(Tween::Fade(*imgMask, kMaskAlpha, kMaskSeconds));
}

void AbilityInfoFrame::Fill() {
  const AbilityObstacle obstacle = ObstacleTo(*data);
  const bool canUpgrade = obstacle == AbilityObstacle::None;
  icon->UpdateUI(*data);
  txtName->SetText(data->Name);
  txtDes->SetText(data->Des);
  txtDesNoti->SetText(NoticeOf(obstacle));
  imgTick->SetActive(data->IsUnlocked());
  btnUpgrade->SetActive(!data->IsUnlocked());
  btnUpgrade->SetPrice((data->IsSpecial ? kInStones : kInCoins).Sprite(canUpgrade), data->Price);
  // Grey does not block taps, so `Upgrade` relies on the result of `BuyAbility`.
  btnUpgrade->SetGrey(!canUpgrade);
}

void AbilityInfoFrame::ClosePopup() {
  if (!std::exchange(data, nullptr)) return;
  animation.Kill();
  // The mask takes 0.25 seconds and the popup 0.15, so the popup is switched off 0.1 seconds after
  // it has shrunk to nothing.
  animation = Tween::Sequence(*this)
                  .Append(Tween::Scale(*popup, 0, kScaleSeconds).Ease(Ease::Linear))
                  .Join(Tween::Fade(*imgMask, 0, kMaskSeconds))
                  .OnComplete([this] { popup->SetActive(false); });
}

void AbilityInfoFrame::Arrange() {
  if (!popup->IsActiveSelf()) return;
  popup->SetPosition(anchor->Position());
  // It hangs below a node that is too near the top bar.
  const float top = popup->AnchoredPosition().y + kSpaceUnits + kNoteSize.y / 2;
  // A note above the node has its upper edge at the node's y + 320 + 195. If that passes the lower
  // edge of the top bar, the note and its tail both change sides.
  const float side = top > kScreenPixels.y / 2 - kTopBarUnits ? -1 : 1;
  note->SetAnchoredPosition({0, side * kSpaceUnits});
  tail->SetAnchoredPosition({0, side * kTailUnits});
  tail->SetLocalRotation(side > 0 ? 0 : 180);
}

void AbilityInfoFrame::Upgrade() {
  // `data` is null once a close has begun, so a tap on the shrinking button buys nothing.
  if (!data || !BuyAbility(*data)) return;
  PlaySfx(SfxDefine::Equip);
  ClosePopup();
  bought.Emit();
}

}  // namespace vantor
