#pragma once

namespace vantor {

class UiHub;

/// Makes the HUD and every screen that can open over a battle, and enters them in the hub.
void BuildBattleScreens(UiHub& hub);

/// Whether the home is on screen, over which no pick or result may open.
bool IsHomeShown();

}  // namespace vantor
