#pragma once

#include <filesystem>

namespace vantor {

/// The assets that belong to the running program, whatever the working directory: those installed
/// beside it, or those of the source tree it was built in. Throws a one-line reason if there are
/// none.
std::filesystem::path FindAssetDirectory();

}  // namespace vantor
