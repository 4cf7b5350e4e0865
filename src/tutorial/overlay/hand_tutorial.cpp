/*
 * Draws the pointing hand and moves it in one of two ways: a beckoning bob, or a looped drag
 * between two points. The outer node stands at the fingertip, and the glove within it bobs, leans
 * and shrinks about that point. One handle keeps the current loop, and both ways go through
 * SetActive, which kills the old loop before a new one starts.
 */
#include "tutorial/overlay/hand_tutorial.h"

#include "engine/ui/image.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kSideUnits = 192;
/// From the fingertip to the middle of the picture.
constexpr Vec2 kGloveOffset{16, -88};
constexpr float kBeckonUnits = 20;
constexpr float kBeckonSeconds = 0.25f;
constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.2f;
constexpr float kDragSeconds = 1;
/// How far the dragging hand leans at either end, as the aim would.
constexpr float kLeanDegrees = 60;
constexpr float kTapEffectUnits = 150;
constexpr float kTapEffectSeconds = 0.7f;
constexpr float kTapEffectStartScale = 0.3f;
constexpr float kTapEffectEndScale = 1.4f;

}  // namespace

HandTutorial& HandTutorial::Build(Node& parent) {
  using namespace kit;
  Node& tip = Group(parent, "Hand", Sized(0));
  auto& hand = tip.Add<HandTutorial>();
  // Hangs from the parent and not from the hand, so that the ring stays where the press was while
  // the hand moves on.
  hand.tapEffect = Icon(parent, "ui/kit/ring", Sized(kTapEffectUnits));
  hand.tapEffect->GetNode().SetName("TapEffect");
  hand.tapEffect->GetNode().SetActive(false);
  hand.glove = Group(tip, "Glove", Sized(0));
  Icon(hand.glove, "ui/icons/tutorial_hand", Centre(kGloveOffset.x, kGloveOffset.y, kSideUnits));
  tip.SetActive(false);
  return hand;
}

void HandTutorial::SetPostion(Vec2 position, bool up) {
  SetPostion(position, {0, 0}, 0);
  // Must follow the call above, which sets the scale back to 1 and would wipe out the flip.
  if (up) GetNode().SetScale({1, -1});
}

void HandTutorial::SetPostion(Vec2 position, Vec2 offset, float angle) {
  GetNode().SetPosition(position + offset);
  GetNode().SetScale(1);
  GetNode().SetLocalRotation(angle);
}

void HandTutorial::SetActive(bool status) {
  anim.Kill();
  StopTapEffect();
  GetNode().SetActive(status);
  if (!status) return;
  // A killed loop leaves the glove part of the way, and the next would swing between there and -20
  // instead of between 0 and -20.
  glove->SetAnchoredPosition({0, 0});
  anim = Tween::AnchoredMoveY(*glove, -kBeckonUnits, kBeckonSeconds)
             .Ease(Ease::Linear)
             .Loops(Tween::kForever, Loop::BackAndForth);
}

void HandTutorial::ShowDrag(Vec2 from, Vec2 to) {
  SetActive(false);
  SetPostion(from, false);
  glove->SetLocalRotation(kLeanDegrees);
  // Switches the node on directly, as SetActive(true) of this class would start the beckoning
  // loop.
  GetNode().SetActive(true);
  // One round takes 0.2 + 1 + 0.2 + 1 = 2.4 seconds: press, drag, release and return. Each joined
  // turn runs alongside its move, from 60 degrees to -60 and back, so a round ends in the pose it
  // began with and repeats without a jump.
  anim = Tween::Sequence(*this)
             .Append(Tween::Scale(*glove, kPressedScale, kPressSeconds))
             .AppendCallback([this] { PlayTapEffect(); })
             .Append(Tween::Move(GetNode(), to, kDragSeconds).Ease(Ease::Linear))
             .Join(Tween::Rotate(*glove, -kLeanDegrees, kDragSeconds).Ease(Ease::Linear))
             .Append(Tween::Scale(*glove, 1.f, kPressSeconds))
             .Append(Tween::Move(GetNode(), from, kDragSeconds))
             .Join(Tween::Rotate(*glove, kLeanDegrees, kDragSeconds))
             .Loops(Tween::kForever);
}

void HandTutorial::StopTapEffect() {
  // Two kills, because the growth runs on the node and the fade on the image. A fade left over
  // could hide the ring of a later press.
  Tween::KillOf(tapEffect->GetNode());
  Tween::KillOf(*tapEffect);
  tapEffect->GetNode().SetActive(false);
}

void HandTutorial::PlayTapEffect() {
  StopTapEffect();
  Node& ring = tapEffect->GetNode();
  // Read once, at the moment of the press.
  ring.SetPosition(GetNode().Position());
  // The last ring ended at scale 1.4 and alpha 0, so both are put back before it shows again.
  ring.SetScale(kTapEffectStartScale);
  tapEffect->SetAlpha(1);
  ring.SetActive(true);
  Tween::Scale(ring, kTapEffectEndScale, kTapEffectSeconds).Ease(Ease::OutQuad);
  Tween::Fade(*tapEffect, 0, kTapEffectSeconds).Ease(Ease::Linear).OnComplete([this] {
    tapEffect->GetNode().SetActive(false);
  });
}

}  // namespace vantor
