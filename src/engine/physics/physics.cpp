#include "engine/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// Boxes reach this much further for a ray, so that rounding opens no gap between flush ones.
constexpr float kSeamOverlap = 2e-5f;

/// A ray's line that passes a collider by more than this cannot touch it, whatever the rounding.
constexpr float kClearMiss = 1e-3f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
b2AABB ToB2(const Rect& rect) { return {ToB2(rect.min), ToB2(rect.max)}; }

bool IsOn(const Collider& collider, LayerMask mask) {
  return (mask & MaskOf(collider.GetNode().Layer())) != 0;
}

std::optional<b2RayCastOutput> CastAt(const Collider& collider, const Rect& bounds,
                                      const b2RayCastInput& ray) {
  const Vec2 half = bounds.Size() / 2.f;
  const b2Transform place(ToB2(bounds.Centre()), b2Rot(0));
  b2RayCastOutput output;
  if (collider.IsRound()) {
    b2CircleShape circle;
    circle.m_radius = half.x;
    if (!circle.RayCast(&output, ray, place, 0)) return std::nullopt;
  } else {
    b2PolygonShape box;
    box.SetAsBox(half.x + kSeamOverlap, half.y + kSeamOverlap);
    if (!box.RayCast(&output, ray, place, 0)) return std::nullopt;
  }
  return output;
}

/// Whether the line through `origin` square to `across`, a unit vector, passes the collider by so
/// much that a ray along it cannot hit it. Most colliders near a ray are passed by far.
bool PassesClear(const Collider& collider, const Rect& bounds, Vec2 origin, Vec2 across) {
  const Vec2 half = bounds.Size() / 2.f;
  const float reach = collider.IsRound() ? half.x
                                         : std::abs(across.x) * (half.x + kSeamOverlap) +
                                               std::abs(across.y) * (half.y + kSeamOverlap);
  return std::abs(glm::dot(across, bounds.Centre() - origin)) > reach + kClearMiss;
}

/// Whether a circle touches the collider anywhere on its way between two points.
bool Touches(const Collider& collider, Vec2 from, Vec2 to, float radius) {
  const Rect bounds = collider.Bounds();
  const std::array way{ToB2(from), ToB2(to)};
  const std::array corners{ToB2(bounds.min), ToB2(bounds.At({1, 0})), ToB2(bounds.max),
                           ToB2(bounds.At({0, 1}))};
  const b2Vec2 centre = ToB2(bounds.Centre());

  b2DistanceInput input;
  input.proxyA.Set(way.data(), from == to ? 1 : 2, radius);
  if (collider.IsRound()) {
    input.proxyB.Set(&centre, 1, bounds.Size().x / 2);
  } else {
    input.proxyB.Set(corners.data(), corners.size(), 0);
  }
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= 0;
}

}  // namespace

Physics::Physics() : tree(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
  colliders.push_back(&collider);
  collider.proxy = tree->CreateProxy(ToB2(collider.Bounds()), &collider);
}

void Physics::Remove(Collider& collider) {
  std::erase(colliders, &collider);
  tree->DestroyProxy(collider.proxy);
}

void Physics::Add(Trigger& trigger) {
  trigger.slot = triggers.size();
  triggers.push_back({&trigger, &trigger.GetNode(), trigger.mask});
}

void Physics::Remove(Trigger& trigger) {
  triggers[trigger.slot].trigger = nullptr;
  ++triggerHoles;
  ++triggerLeavings;
}

void Physics::Restart(Trigger& trigger) {
  Sweeper& sweeper = triggers[trigger.slot];
  sweeper.lastPosition = trigger.GetNode().Position();
  sweeper.touches = false;
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float reach, LayerMask mask) {
  const Vec2 along = Normalized(direction);
  const Vec2 across{-along.y, along.x};
  const Vec2 way = along * reach;
  b2RayCastInput ray{ToB2(origin), ToB2(origin + way), 1};
  Rect area{glm::min(origin, origin + way) - kSeamOverlap,
            glm::max(origin, origin + way) + kSeamOverlap};
  RayHit nearest;
  // Not through the tree: a ray must see a collider that was moved earlier in this very frame.
  for (Collider* collider : Engine::Service<Physics>().colliders) {
    if (!IsOn(*collider, mask)) continue;
    const Rect bounds = collider->Bounds();
    if (!area.Overlaps(bounds) || PassesClear(*collider, bounds, origin, across)) continue;
    const auto hit = CastAt(*collider, bounds, ray);
    if (!hit) continue;
    ray.maxFraction = hit->fraction;
    nearest = {collider,
               origin + way * hit->fraction,
               {hit->normal.x, hit->normal.y},
               reach * hit->fraction};
  }
  return nearest;
}

std::vector<Collider*> Physics::Near(const Rect& area, LayerMask mask) const {
  if ((mask & layersInUse) == 0) return {};
  struct Gatherer {
    bool QueryCallback(int proxy) {
      auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
      if (IsOn(*collider, mask)) found.push_back(collider);
      return true;
    }
    const b2DynamicTree& tree;
    LayerMask mask;
    std::vector<Collider*> found;
  } gatherer{*tree, mask, {}};
  tree->Query(&gatherer, ToB2(area));
  return std::move(gatherer.found);
}

LayerMask Physics::LayersInUse() const {
  LayerMask layers = 0;
  for (const Collider* collider : colliders) layers |= MaskOf(collider->GetNode().Layer());
  return layers;
}

void Physics::FindContacts() {
  if (triggerHoles > 0) {
    std::erase_if(triggers, [](const Sweeper& sweeper) { return !sweeper.trigger; });
    for (std::size_t slot = 0; slot < triggers.size(); ++slot) triggers[slot].trigger->slot = slot;
    triggerHoles = 0;
  }
  if (triggers.empty()) return;
  layersInUse = 0;
  for (const Collider* collider : colliders) {
    tree->MoveProxy(collider->proxy, ToB2(collider->Bounds()), b2Vec2_zero);
    layersInUse |= MaskOf(collider->GetNode().Layer());
  }
  const std::size_t count = triggers.size();
  sweeping.resize(count);
  for (std::size_t i = 0; i < count; ++i) sweeping[i] = triggers[i].trigger;
  const std::size_t leavingsBefore = triggerLeavings;
  for (std::size_t i = 0; i < count; ++i) {
    reporting = false;
    Trigger* const trigger = sweeping[i];
    // While none has left the list since the search began, each is live, at its place in the list:
    // only those who hear of an entry can switch a trigger off, or off and on again.
    const bool unmoved = triggerLeavings == leavingsBefore;
    if (!unmoved && !trigger->IsLive()) continue;
    Sweeper& sweeper = triggers[unmoved ? i : trigger->slot];
    // Most balls look only for items, mostly absent: such a sweep finds nothing, and only moves on.
    if ((sweeper.mask & layersInUse) == 0) {
      sweeper.lastPosition = sweeper.node->Position();
      if (std::exchange(sweeper.touches, false)) trigger->touching.clear();
      continue;
    }
    Guarded([&] { Sweep(*trigger, sweeper); });
    // Whoever heard of an entry may have moved a collider to another layer, or added one.
    if (reporting) layersInUse = LayersInUse();
  }
  layersInUse = ~LayerMask{0};
}

void Physics::Sweep(Trigger& trigger, Sweeper& sweeper) {
  const Vec2 to = sweeper.node->Position();
  const Vec2 from = std::exchange(sweeper.lastPosition, to).value_or(to);
  const Rect area{glm::min(from, to) - trigger.radius, glm::max(from, to) + trigger.radius};

  std::vector<Ref<Collider>> entered;
  const auto touchedBefore = std::exchange(trigger.touching, {});
  for (Collider* collider : Near(area, trigger.mask)) {
    if (!Touches(*collider, from, to, trigger.radius)) continue;
    const Ref<Collider> met = ThisLife(*collider);
    if (std::find(touchedBefore.begin(), touchedBefore.end(), met) == touchedBefore.end()) {
      entered.push_back(met);
    }
    if (Touches(*collider, to, to, trigger.radius)) trigger.touching.push_back(met);
  }
  // The last of the list that may be read: those who hear of an entry may enable more triggers.
  sweeper.touches = !trigger.touching.empty();
  std::ranges::stable_sort(entered, {}, [&](const Ref<Collider>& collider) {
    return glm::dot(collider->Bounds().Centre() - from, to - from);
  });

  const Ref<Trigger> self = ThisLife(trigger);
  reporting = !entered.empty();
  for (const Ref<Collider>& collider : entered) {
    const auto bothLive = [&] { return self && self->IsLive() && collider && collider->IsLive(); };
    if (bothLive()) trigger.entered.Emit(*collider);
    if (bothLive()) collider->entered.Emit(trigger);
  }
}

}  // namespace vantor
