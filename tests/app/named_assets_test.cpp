#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "support/asset_names.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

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
  const std::regex quotedName(R"name("([a-z_]+/[a-z0-9_/-]+)")name");
  int checked = 0;
  for (const fs::path& root : {assets / "tables", assets.parent_path() / "src"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().stem() == "asset_directory") continue;
      std::ifstream file(entry.path());
      std::smatch found;
      for (std::string line; std::getline(file, line);) {
        if (line.find("//") != std::string::npos) continue;
        for (; std::regex_search(line, found, quotedName); line = found.suffix(), ++checked) {
          EXPECT_TRUE(beginsAName(found[1])) << entry.path() << " names " << found[0];
        }
      }
    }
  }
  EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace vantor
