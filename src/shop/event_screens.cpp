#include "shop/event_screens.h"

#include "shop/tasks/ui_begin_mission.h"

namespace vantor {

void BuildEventScreens(UiHub& hub) { UIBeginMission::Build(hub); }

}  // namespace vantor
