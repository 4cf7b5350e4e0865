/*
 * Feeds faulty JSON to Document and checks that the exception names the file, the place and the
 * reason.
 */
#include "engine/assets/document.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DocumentTest, AFaultNamesItsFileRowAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"rows": [{"hp": 1}, {"hp": 2.5}]})", "t.json: rows[1].hp: expected a whole number"},
      {R"({"rows": [{"hp": 100}]})", "t.json: rows[0].hp: 100 is not within 1..99"},
      {R"({"rows": [{"hp": 18446744073709551615}]})", "rows[0].hp: the number is too large"},
      {R"({"rows": [{}]})", "t.json: rows[0]: \"hp\" is missing"},
      {R"({"rows": [)", "t.json: "},
      {std::string(100000, '['), "t.json: nested too deeply"},
  };
  for (const auto& [text, complaint] : cases) {
    // Parsing and reading rows share one callable, so syntax faults and bad values are caught
    // alike. Complaints match as substrings, which is why the cut-off text only needs to show its
    // file name.
    const auto read = [&json = text] {
      Document::Parse(json, "t.json")["rows"].Map(
          [](const Document& row) { return row["hp"].Int(1, 99); });
    };
    EXPECT_THAT(read, ThrowsMessage<BadDocument>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace vantor
