#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "engine/ui/shade.h"
#include "tutorial/targets.h"

namespace vantor {

/// The lesson on dragging to aim.
struct AimLesson {};
/// The HUD's own panel on the level bar.
struct ExpBarLesson {};

/// One step of a tutorial that runs from the table.
struct StepInfo {
  /// What it is about, which also decides its kind.
  std::variant<ItemFocus, ButtonFocus, AimLesson, ExpBarLesson> subject;
  std::string_view des{};
  HoleShape typeFocus = HoleShape::Circle;
  /// Seconds before it shows.
  float delayOnStart = 0;
  /// Above 0, it completes by itself after showing for that many seconds.
  float timeShow = 0;
  /// The step after it follows at once; after the last step, the tutorial is complete.
  bool showNextTutorial = false;
  /// Aiming is locked from its start.
  bool lockInput = false;
  /// Aiming is freed a moment after its end.
  bool unlockInput = false;
};

/// The steps of a tutorial; none for those that are scripted chains.
std::span<const StepInfo> StepsOf(int tutorial);

}  // namespace vantor
