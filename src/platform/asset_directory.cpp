#include "platform/asset_directory.h"

#include <stdexcept>

namespace vantor {

std::filesystem::path FindAssetDirectory() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  for (auto folder = program.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    for (const char* place : {"share/vantor/assets", "assets"}) {
      if (std::filesystem::is_directory(folder / place / "art")) return folder / place;
    }
  }
  throw std::runtime_error("cannot find the game's assets above " + program.string());
}

}  // namespace vantor
