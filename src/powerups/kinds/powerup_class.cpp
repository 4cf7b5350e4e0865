/*
 * Finds a powerup's class by its exact name.
 */
#include "powerups/kinds/powerup_class.h"

#include <algorithm>

namespace vantor {

const PowerupClass* FindPowerupClass(std::string_view name) {
  // Built on the first call and never changed, so the returned pointers stay valid.
  static const std::vector<PowerupClass> kFamilies[] = {NumberedPowerups(), NamedPowerups()};
  for (const std::vector<PowerupClass>& family : kFamilies) {
    const auto found = std::ranges::find(family, name, &PowerupClass::name);
    if (found != family.end()) return &*found;
  }
  return nullptr;
}

}  // namespace vantor
