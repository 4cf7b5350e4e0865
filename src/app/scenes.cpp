#include "app/scenes.h"

#include "engine/scene/scene.h"

namespace vantor {
namespace {

void BuildLoading(Node&) {}

void BuildMainGame(Node&) {}

}  // namespace

void DefineScenes(Scene& scene) {
  scene.Define(0, {"Loading", BuildLoading});
  scene.Define(1, {"MainGame", BuildMainGame});
}

}  // namespace vantor
