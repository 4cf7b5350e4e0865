/*
 * Follows one touch from press to release and calls the matching hooks on the widgets concerned.
 * `Press` notes the node under the finger, `Hold` may turn the touch into a drag, and `Release`
 * ends it with a click or the end of the drag. Hooks may destroy what they run on, so targets are
 * kept as `Ref` and tested again before each call in `Tell`.
 */
#include "engine/input/pointer_router.h"

#include <cmath>
#include <utility>

#include "engine/guarded.h"
#include "engine/input/hit_test.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// A tap may wander this far, in world units, before it counts as a drag.
constexpr float kDragThreshold = 0.18f;
constexpr float kVelocitySmoothingSeconds = 0.04f;

/// A snapshot, since a handler may add to its node's components or destroy the node.
std::vector<Ref<TouchTarget>> TargetsOn(const Node* node) {
  std::vector<Ref<TouchTarget>> targets;
  if (!node) return targets;
  for (const auto& component : node->Components()) {
    auto* target = dynamic_cast<TouchTarget*>(component.get());
    if (target && target->IsLive()) targets.emplace_back(target);
  }
  return targets;
}

/// The targets on a node and on all above it, nearest first.
std::vector<Ref<TouchTarget>> TargetsFrom(const Node* node) {
  std::vector<Ref<TouchTarget>> targets;
  for (; node; node = node->Parent()) {
    for (auto& target : TargetsOn(node)) targets.push_back(std::move(target));
  }
  return targets;
}

// A standard exception from one hook is logged by `Guarded`, and the remaining targets still hear
// the call.
template <class... Params, class... Args>
void Tell(const std::vector<Ref<TouchTarget>>& targets, void (TouchTarget::*hook)(Params...),
          const Args&... args) {
  for (const auto& target : targets) {
    if (target && target->IsLive()) Guarded([&] { ((*target).*hook)(args...); });
  }
}

// A hit that is not interactable gives null and not the node beneath it, so it still blocks the
// touch.
Node* InteractableAt(Vec2 world) {
  const TouchHit hit = HitTest(world);
  return hit.interactable ? hit.node : nullptr;
}

}  // namespace

void PointerRouter::Press(Vec2 at) {
  pointer = {at, {0, 0}, {0, 0}};
  pressPosition = at;
  pressed = Ref<Node>(InteractableAt(at)).ThisLife();
  dragOrigin = pressed;
  // This runs while `focused` still names the old node. Pressing the same node again keeps its
  // focus, and pressing nothing clears it.
  if (focused != pressed) Tell(TargetsOn(focused.Get()), &TouchTarget::OnFocusLost);
  focused = pressed;
  Tell(TargetsFrom(pressed.Get()), &TouchTarget::OnPressWithin);
  Tell(TargetsOn(pressed.Get()), &TouchTarget::OnPress, pointer);
}

void PointerRouter::Hold(Vec2 at, float seconds) {
  pointer.delta = at - pointer.position;
  pointer.position = at;
  if (seconds > 0) {
    // The weight depends on the frame's length, so smoothing is alike at different frame rates:
    // 1/60 s gives the new speed a weight of about 0.34.
    const float weight = 1 - std::exp(-seconds / kVelocitySmoothingSeconds);
    pointer.velocity = glm::mix(pointer.velocity, pointer.delta / seconds, weight);
  }
  const Vec2 travel = at - pressPosition;
  if (dragOrigin && glm::length(travel) > kDragThreshold) BeginDrag(travel);
  if (pointer.delta != Vec2{0, 0}) Tell({dragged}, &TouchTarget::OnDrag, pointer);
}

// When nothing drags along this axis, `dragOrigin` stays set, so `Hold` tries again next frame and
// the drag may yet begin along the other axis. A tie counts as vertical.
void PointerRouter::BeginDrag(Vec2 travel) {
  const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
  for (const auto& target : TargetsFrom(dragOrigin.Get())) {
    if (!target->Drags(axis)) continue;
    dragged = target;
    dragOrigin = nullptr;
    // The first delta is the whole way from the press, so the distance below the threshold is not
    // lost. `Hold` sends the same delta with `OnDrag` right after.
    pointer.delta = travel;
    ReleasePressed();
    Tell({dragged}, &TouchTarget::OnDragBegin, pointer);
    return;
  }
}

void PointerRouter::Release(Vec2 at) {
  pointer.position = at;
  pointer.delta = {0, 0};
  dragOrigin = nullptr;
  // The click is decided before `ReleasePressed` empties `pressed`. After a drag has begun
  // `pressed` is already null, so no click follows.
  const Ref<Node> clicked = pressed && pressed == InteractableAt(at) ? pressed : nullptr;
  ReleasePressed();
  Tell(TargetsOn(clicked.Get()), &TouchTarget::OnClick, pointer);
  Tell({std::exchange(dragged, nullptr)}, &TouchTarget::OnDragEnd, pointer);
}

void PointerRouter::ReleasePressed() {
  Tell(TargetsOn(std::exchange(pressed, nullptr).Get()), &TouchTarget::OnRelease, pointer);
}

void PointerRouter::Wheel(Vec2 at, float notches) {
  for (const auto& target : TargetsFrom(InteractableAt(at))) {
    if (target->OnWheel(notches)) return;
  }
}

void PointerRouter::Key(const InputEvent& event) {
  Tell(TargetsOn(focused.Get()), &TouchTarget::OnKey, event);
}

}  // namespace vantor
