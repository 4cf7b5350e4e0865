#pragma once

#include <array>

#include "data/kinds/resources_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

/// Flies icons of what was just granted from the middle of the screen to the home's counters.
class RewardController final : public Behaviour {
 public:
  /// Where icons land: the four counters of the top bar, and two of the tabs.
  enum class Target { Coin, Gem, Stamina, Level, Ability, Shop };

  static RewardController& Build(Node& parent);

  /// For the home's builder. Nothing flies to a target that was never set.
  void SetTarget(Target target, Node& node) { targets[static_cast<std::size_t>(target)] = node; }
  /// One burst, if the resource is one that has a place on the home screen.
  void EventClaimReward(ResourcesType type);
  /// Takes back the icons in flight, one after another. The start of a battle does so.
  void PoolAll() { Run(RecycleOneByOne()); }

  void OnCreate() override;

 private:
  void AnimationClaim(ResourcesType type, Vec2 start, Vec2 target);
  void RecycleOldest();
  Routine RecycleOneByOne();

  std::array<Ref<Node>, static_cast<std::size_t>(Target::Shop) + 1> targets;
};

}  // namespace vantor
