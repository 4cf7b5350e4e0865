#include "engine/scene/node.h"

#include <cstddef>

namespace vantor {

void Node::SetPosition(Vec2 world) {
  SetLocalPosition(parent ? parent->ToWorld().Inverse().Point(world) : world);
  // The round trip through the parent's space loses the last bits, and rules compare positions.
  Place();
  toWorld.origin = world;
}

float Node::Rotation() const { return WrapDegrees(rotation + (parent ? parent->Rotation() : 0)); }

void Node::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

void Node::SetLocalRotation(float degrees) {
  rotation = degrees;
  Invalidate();
}

void Node::SetScale(Vec2 value) {
  scale = value;
  Invalidate();
}

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  NoteAnchoring();
  ForgetRect();
  Invalidate();
}

void Node::SetPivot(Vec2 value) {
  pivot = value;
  // Its size stays, and so do those of its children; where they are anchored may not.
  rectSeen = false;
  for (const auto& child : children) {
    if (child) child->NoteAnchoring();
  }
  Invalidate();
}

void Node::SetAnchoredPosition(Vec2 value) {
  anchoredPosition = value;
  Invalidate();
}

Vec2 Node::Size() const { return AnchorSpan() + padding; }

void Node::SetSize(Vec2 value) {
  padding = value - AnchorSpan();
  ForgetRect();
  Invalidate();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  padding = max - min;
  ForgetRect();
  SetAnchoredPosition(min + padding * pivot);
}

void Node::Stretch(float margin) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({margin, margin}, {-margin, -margin});
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size - size * pivot};
}

void Node::ForgetRect() {
  rectSeen = false;
  for (const auto& child : children) {
    if (child && child->anchorMin != child->anchorMax) child->ForgetRect();
  }
}

Vec2 Node::AnchorSpanInParent() const { return parent->Size() * (anchorMax - anchorMin); }

Vec2 Node::AnchorPointInParent() const {
  return parent->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot);
}

void Node::Place() const {
  // The walks of every frame count on where the fields lie: see them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  constexpr std::size_t kLine = 64;
  static_assert(offsetof(Node, loneComponent) == sizeof(Object));
  static_assert(offsetof(Node, soleChild) < kLine &&
                offsetof(Node, toWorld) + sizeof(toWorld) == kLine);
  static_assert(offsetof(Node, children) / kLine == 1 && offsetof(Node, dormant) / kLine == 1);
  static_assert(offsetof(Node, parent) / kLine == 2 && offsetof(Node, atParentPivot) / kLine == 2);
#pragma GCC diagnostic pop
  const Affine local = Affine::Of(LocalPosition(), rotation, scale);
  toWorld = parent ? parent->ToWorld() * local : local;
  stale = false;
  if (parent) parent->childrenStale = false;
}

void Node::Invalidate() {
  // Placing a node places its ancestors, so everything under a stale node is stale already.
  if (stale) return;
  stale = true;
  // A node that was placed alone, as setting a world position does, need not visit its children
  // again while none of them has been placed since.
  if (childrenStale) return;
  childrenStale = true;
  if (soleChild) return soleChild->Invalidate();
  for (const auto& child : children) {
    if (child) child->Invalidate();
  }
}

}  // namespace vantor
