#include "platform/asset_directory.h"

#include <stdexcept>

namespace vantor {

std::filesystem::path FindAssetDirectory() {
  // Both an installed copy and a build directory keep them here; in the latter it is a link.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto assets = prefix / "share/vantor/assets";
  if (!std::filesystem::is_directory(assets)) {
    throw std::runtime_error("missing assets: there is no " + assets.string());
  }
  return assets;
}

}  // namespace vantor
