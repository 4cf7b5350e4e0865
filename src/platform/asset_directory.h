#pragma once

#include <filesystem>

namespace vantor {

/// The game's assets, found from the running program and not from the working directory. Throws a
/// one-line reason if there are none.
std::filesystem::path FindAssetDirectory();

}  // namespace vantor
