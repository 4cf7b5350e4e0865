#pragma once

namespace vantor {

class UiHub;

/// Builds the shop page and the popups of the economy, and joins them to the home, which must
/// exist.
void BuildShopScreens(UiHub& hub);

}  // namespace vantor
