#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "support/asset_names.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// The quoted texts of a file that have the form of an asset's name, such as "ui/icons/coin".
std::vector<std::string> NamesIn(const fs::path& path) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789_-/";
  std::vector<std::string> names;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream pieces(line.substr(0, line.find("//")));
    for (std::string text; std::getline(pieces, text, '"') && std::getline(pieces, text, '"');) {
      const bool hasFolder = text.find('/') != text.npos && std::isalpha(text.front());
      if (hasFolder && text.find_first_not_of(kLetters) == text.npos) names.push_back(text);
    }
  }
  return names;
}

/// A missing picture or clip is a logged error, which fails whichever test shows it. This catches
/// the names on roads that no test happens to take.
TEST(NamedAssets, EveryNameInTheTablesAndTheCodeExists) {
  std::set<std::string> known;
  for (const auto& names : {AssetNames("art"), AssetNames("sounds"), RigNames(), EffectNames()}) {
    known.insert(names.begin(), names.end());
  }
  // The code also completes some names itself: "ui/kit/" + family.
  const auto beginsAName = [&known](const std::string& text) {
    const auto next = known.lower_bound(text);
    return next != known.end() &&
           (*next == text || (!std::isalnum(text.back()) && next->starts_with(text)));
  };

  const fs::path assets = fs::canonical(FindAssetDirectory());
  int checked = 0;
  for (const fs::path& root : {assets / "tables", assets.parent_path() / "src"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().stem() == "asset_directory") continue;
      for (const std::string& name : NamesIn(entry.path())) {
        EXPECT_TRUE(beginsAName(name)) << entry.path() << " names " << name;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace vantor
