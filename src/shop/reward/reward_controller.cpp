/*
 * Sends icons from the middle of the screen to counters and tabs of the home, and takes them back
 * into the pool. EventClaimReward picks a burst by resource, and AnimationClaim spawns each icon
 * and sets a timer for its return. Icons in flight are the children of this node, which is how
 * both RecycleOldest and PoolAll find them.
 */
#include "shop/reward/reward_controller.h"

#include <algorithm>

#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/pieces.h"
#include "foundations/pools/pool_manager.h"

namespace vantor {
namespace {

using Target = RewardController::Target;

constexpr int kOrder = 55;
constexpr float kSpeedUnitsPerSecond = 12;
constexpr float kIconPixels = 128;
constexpr float kArrivalScale = 0.5f;
constexpr float kRecycleSeconds = 0.05f;

struct Burst {
  ResourcesType type;
  Target target;
  int icons;
};

// A resource without a row here flies no icons.
constexpr Burst kBursts[] = {
    {ResourcesType::Coin, Target::Coin, 9},          {ResourcesType::Gem, Target::Gem, 9},
    {ResourcesType::Energy, Target::Stamina, 9},     {ResourcesType::Exp, Target::Level, 9},
    {ResourcesType::MagicStone, Target::Ability, 1}, {ResourcesType::CommonKey, Target::Shop, 1},
    {ResourcesType::RareKey, Target::Shop, 1},       {ResourcesType::EpicKey, Target::Shop, 1},
};

Template IconTemplate(ResourcesType type) {
  return {"Flying" + std::string(NameOf(type)), [type](Node& node) {
            node.SetSize({kIconPixels, kIconPixels});
            node.Add<Image>(kit::ResourceIcon(type));
          }};
}

/// A whole number from `low` to `high`, both included.
float Roll(int low, int high) { return static_cast<float>(Random::Looks().Range(low, high + 1)); }

// Gives steps of half a unit from -1 to 1 on both axes.
Vec2 ScatteredStart() { return Vec2{Roll(-2, 2), Roll(-2, 2)} * 0.5f; }

/// Swings the flight downwards and across the middle before it heads for its target.
Vec2 Swerve(Vec2 start) { return {start.x < 0 ? Roll(0, 4) : Roll(-5, -1), Roll(-5, -1)}; }

}  // namespace

RewardController& RewardController::Build(Node& parent) {
  return kit::Sheet(parent, "RewardController", kOrder).Add<RewardController>();
}

void RewardController::OnCreate() {
  Bus().AddListener(EventKey::StartPlaying, *this, &RewardController::PoolAll);
}

void RewardController::EventClaimReward(ResourcesType type) {
  const Burst* burst = std::ranges::find(kBursts, type, &Burst::type);
  // Both a resource without a burst and a target that was not set end quietly, as the icons are
  // mere show.
  if (burst == std::end(kBursts)) return;
  const Ref<Node>& target = targets[static_cast<std::size_t>(burst->target)];
  if (!target) return;
  for (int i = 0; i < burst->icons; ++i) {
    // A lone icon starts from the exact middle; those of a larger burst are scattered around it.
    AnimationClaim(type, burst->icons > 1 ? ScatteredStart() : Vec2{0, 0}, target->Position());
  }
}

void RewardController::AnimationClaim(ResourcesType type, Vec2 start, Vec2 target) {
  // The speed is 11 or 12 units a second, so the icons of a burst spread out: 6 units take about
  // 0.55 or 0.5 seconds.
  const float seconds = glm::distance(start, target) / (kSpeedUnitsPerSecond + Roll(-1, 0));
  Node& icon = *Spawn(IconTemplate(type), &GetNode(), start);
  Tween::Scale(icon, kArrivalScale, seconds).Ease(Ease::InFlash);
  Tween::Bezier(icon, target, start, Swerve(start), seconds).Ease(Ease::InFlash);
  // Timed here and not by the flight, which dies if another arrival takes this icon back first.
  After(seconds, [this] { RecycleOldest(); });
}

void RewardController::RecycleOldest() {
  // There may be no child left, since PoolAll can take icons back while their timers are still
  // running.
  if (GetNode().ChildCount() > 0) Recycle(GetNode().Child(0));
}

Routine RewardController::RecycleOneByOne() {
  // Counted anew after each wait, because arrivals take icons back in the meantime. Nine icons
  // take about 0.45 seconds if none arrives.
  while (GetNode().ChildCount() > 0) {
    RecycleOldest();
    co_await RealSeconds(kRecycleSeconds);
  }
}

}  // namespace vantor
