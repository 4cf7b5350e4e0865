#include "battle/run/camera_control.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace vantor {
namespace {

constexpr float kShakeDegrees = 2;
constexpr float kShakeSeconds = 0.3f;

}  // namespace

CameraControl& BuildCamera(Node& parent) {
  Node& node = parent.AddChild("Camera");
  node.Add<Camera>();
  return node.Add<CameraControl>();
}

void CameraControl::Shake() {
  Settle();
  Tween::ShakeRotation(GetNode(), kShakeDegrees, kShakeSeconds);
}

void CameraControl::Settle() {
  Tween::KillOf(GetNode());
  GetNode().SetLocalRotation(0);
}

}  // namespace vantor
