#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace vantor {

/// Hides a stand-in that a screen carries only while it is being laid out, so that no player sees
/// it. The stand-in may be left unset.
class TestModeController final : public Component {
 public:
  explicit TestModeController(Node* testObject = nullptr) : testObject(testObject) {}

  void OnCreate() override {
    if (testObject) testObject->SetActive(false);
  }

 private:
  Ref<Node> testObject;
};

}  // namespace vantor
