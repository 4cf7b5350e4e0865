#pragma once

namespace vantor {

/// How many cores this process may run on: fewer than the machine has when it is confined to some.
unsigned UsableCores();

}  // namespace vantor
