#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace vantor {
namespace {

/// Rates of exponential decay, per second: of a fling, of one that has run past an end, and of the
/// distance by which it did.
constexpr float kFriction = 2.6f;
constexpr float kBrake = 30;
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 12;
constexpr float kRestingOvershoot = 0.5f;
/// How much of a drag the content follows beyond its ends.
constexpr float kEdgeGive = 0.35f;
constexpr float kUnitsPerNotch = 140;

}  // namespace

ScrollView& ScrollView::AddTo(Node& view) {
  Node& content = view.AddChild("Content");
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetOffsets({0, 0}, {0, 0});
  return view.Add<ScrollView>(content);
}

ScrollView::ScrollView(Node& content) : content(content) {}

Node& ScrollView::Content() const { return *content; }

float ScrollView::Offset() const {
  return content->LocalPosition().y + content->LocalRect().max.y - GetNode().LocalRect().max.y;
}

float ScrollView::Range() const { return std::max(content->Size().y - GetNode().Size().y, 0.f); }

void ScrollView::SetOffset(float offset) {
  StopMovement();
  Layout::Refresh(*content);
  MoveBy(std::clamp(offset, 0.f, Range()) - Offset());
}

void ScrollView::StopMovement() {
  motion = Motion::Resting;
  velocity = 0;
}

void ScrollView::OnDragBegin(const Pointer&) {
  Tween::KillOf(*content);
  motion = Motion::Dragged;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  motion = Motion::Dragged;
  const float before = Overshoot();
  MoveBy(pointer.In(GetNode()).delta.y);
  MoveBy((before - Overshoot()) * (1 - kEdgeGive));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  motion = Motion::Coasting;
  velocity = pointer.In(GetNode()).velocity.y;
}

bool ScrollView::OnWheel(float notches) {
  if (Range() <= 0) return false;
  Tween::KillOf(*content);
  SetOffset(Offset() - notches * kUnitsPerNotch);
  return true;
}

void ScrollView::LateUpdate() {
  if (motion == Motion::Coasting) Coast(Time::RealDelta());
  if (motion != Motion::Resting || std::abs(Overshoot()) < kRestingOvershoot) return;
  // It may only seem out of bounds because the content has grown since it was last laid out.
  SetOffset(Offset());
}

void ScrollView::Coast(float seconds) {
  const float decay = Overshoot() == 0 ? kFriction : kBrake;
  const float kept = std::exp(-decay * seconds);
  MoveBy(velocity * (1 - kept) / decay);
  velocity *= kept;
  MoveBy(-Overshoot() * (1 - std::exp(-kSpring * seconds)));
  if (std::abs(velocity) < kRestingSpeed && std::abs(Overshoot()) < kRestingOvershoot) {
    SetOffset(Offset());
  }
}

float ScrollView::Overshoot() const {
  const float offset = Offset();
  return offset - std::clamp(offset, 0.f, Range());
}

void ScrollView::MoveBy(float distance) {
  if (distance != 0) content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, distance});
}

void ScrollView::Remap(const CloneMap& map) { map.Apply(content); }

}  // namespace vantor
