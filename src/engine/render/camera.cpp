/*
 * Remembers the camera enabled last in an engine service, and hands it out only while it is live.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"

namespace vantor {
namespace {

struct MainCamera {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
  Camera* camera = Engine::Service<MainCamera>().camera.Get();
  return camera && camera->IsLive() ? camera : nullptr;
}

void Camera::OnEnable() { Engine::Service<MainCamera>().camera = this; }

}  // namespace vantor
