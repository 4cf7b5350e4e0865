#pragma once

#include <string_view>

namespace vantor {

class Driver;

/// Drags the reachable list that holds that object or label until it is as near the list's middle
/// as it will go. Lists are searched from end to end if need be, since some make their rows only on
/// sight. Returns false if none holds it.
bool ScrollIntoView(Driver& driver, std::string_view nameOrLabel);

}  // namespace vantor
