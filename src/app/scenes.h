#pragma once

namespace vantor {

class Scene;

/// Tells `scene` what the game's two scenes, Loading and MainGame, are made of.
void DefineScenes(Scene& scene);

}  // namespace vantor
