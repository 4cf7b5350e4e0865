#pragma once

namespace vantor {

class UiHub;

/// Builds the popups of the economy. The shop page itself is built into the home: `UiShop::Build`.
void BuildShopScreens(UiHub& hub);

}  // namespace vantor
