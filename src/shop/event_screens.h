#pragma once

namespace vantor {

class UiHub;

/// Builds the screens of the tasks, offers and events, and their buttons on the home page. The home
/// and the shop must exist.
void BuildEventScreens(UiHub& hub);

}  // namespace vantor
