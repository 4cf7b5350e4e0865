#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/math/geometry.h"

namespace vantor {

class Collider;

/// The foundations' own log, which is silent unless a switch is on or the caller forces a line.
/// Lines that must always appear go straight to `Log`.
struct Logs {
  struct Switches {
    bool LogEnable = false;
    /// The lives of singletons.
    bool CoreLogEnable = false;
    /// The traffic of the event bus.
    bool ObserverLogEnable = false;
  };

  /// The running engine's.
  static Switches& Settings();
  static bool IsEnable() { return Settings().LogEnable; }

  static void Log(std::string_view message, bool forceLog = false);
  static void LogError(std::string_view message, bool forceLog = false);
};

/// A debugging aid for touches and rays: names the box that was met at `point`.
void OnPointBoxColider(const Collider& box, Vec2 point);

/// What a log line calls a class: "GameManager", without its namespace.
std::string SimpleName(const std::type_info& type);

}  // namespace vantor
