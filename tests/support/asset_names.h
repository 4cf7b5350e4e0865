/*
 * Lists assets by walking their folders, so a new file is picked up without a list to maintain.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/document.h"
#include "platform/asset_directory.h"

namespace vantor {

/// The names of the files under one folder of the assets, in order.
inline std::vector<std::string> AssetNames(const std::string& folder) {
  const std::filesystem::path root = FindAssetDirectory() / folder;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // A file motions/run.json gives "motions/run", with forward slashes on any platform.
    names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(names);
  return names;
}

inline std::vector<std::string> RigNames() {
  std::vector<std::string> names = AssetNames("rigs");
  // Motions lie under the rigs folder too, and are left out here.
  std::erase_if(names, [](const std::string& name) { return name.starts_with("motions/"); });
  return names;
}

// One file holds several effects: a top-level key "spark" in fire.json gives "fire/spark".
inline std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const std::string& family : AssetNames("effects")) {
    const Document file = Document::Load(FindAssetDirectory() / "effects" / (family + ".json"));
    for (const auto& [name, row] : file.Members()) names.push_back(family + "/" + name);
  }
  return names;
}

}  // namespace vantor
