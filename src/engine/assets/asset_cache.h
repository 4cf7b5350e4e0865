#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace vantor {

/// The running engine's assets of one type, each loaded on first use. They stay where they are and
/// outlive every node, so components may point at them.
template <class Asset>
class AssetCache {
 public:
  template <class Load>
  static Asset& Get(std::string_view name, Load load) {
    auto& assets = Engine::Service<AssetCache>().assets;
    const auto found = assets.find(name);
    return found != assets.end() ? found->second : assets.emplace(name, load()).first->second;
  }

 private:
  std::map<std::string, Asset, std::less<>> assets;
};

}  // namespace vantor
