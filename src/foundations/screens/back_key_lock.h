#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace vantor {

/// While one of these is live, the back key does nothing, whichever screen is the top.
class BackKeyLock final : public Component {
 public:
  static bool IsHeld() { return Engine::Service<Holders>().count > 0; }

  void OnEnable() override { ++Engine::Service<Holders>().count; }
  void OnDisable() override { --Engine::Service<Holders>().count; }

 private:
  struct Holders {
    int count = 0;
  };
};

}  // namespace vantor
