#pragma once

#include <string>

#include "engine/engine.h"

namespace vantor {

/// Which build of the game this is. It is filled in before the first scene loads.
struct BuildInfo {
  std::string version;
  /// A developer build shows the developer panel on every device.
  bool developer = false;

  static BuildInfo& Current() { return Engine::Service<BuildInfo>(); }
};

}  // namespace vantor
