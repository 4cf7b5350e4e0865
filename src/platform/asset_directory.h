#pragma once

#include <filesystem>

namespace vantor {

/// The game's assets, whatever the working directory: those installed with the running program, or
/// else those of the sources that it was built from. Throws a one-line reason if there are none.
std::filesystem::path FindAssetDirectory();

}  // namespace vantor
