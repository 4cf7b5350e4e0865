#pragma once

namespace vantor {

class UiHub;

/// Makes the home with its pages and popups, except for the shop's page and the events.
void BuildHomeScreens(UiHub& hub);

}  // namespace vantor
