#pragma once

namespace vantor {

class UiHub;

/// Adds the six tutorials to a scene that has its battle, home and shop.
void BuildTutorials(UiHub& hub);

/// Whether a tutorial has taken charge of the home screen.
bool IsHomeTutorialRunning();

}  // namespace vantor
