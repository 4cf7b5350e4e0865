#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "powerups/powerup_base.h"

namespace vantor {

/// Gives a node the behaviour of a powerup.
using PowerupShape = std::function<PowerupBase&(Node&)>;

/// The shape whose behaviour is a `Kind` made from those arguments.
template <class Kind, class... Args>
PowerupShape ShapeOf(Args... args) {
  return [args...](Node& node) -> PowerupBase& { return node.Add<Kind>(args...); };
}

/// One behaviour that a type of powerup can carry. There are more classes than types; those that
/// the binding leaves out are spares for the designers, and are never offered or saved.
struct PowerupClass {
  std::string_view name;
  PowerupShape shape;
  PowerupTraits traits{};
};

/// `P8` to `P108`: for each kind of ball, one that adds it, its strikes and its switches.
std::vector<PowerupClass> NumberedPowerups();
/// `HpUp`, `BurnDuration` and the like; many only mark their type as held, for other rules to see.
std::vector<PowerupClass> NamedPowerups();

/// The class of that name in either family, or none.
const PowerupClass* FindPowerupClass(std::string_view name);

}  // namespace vantor
