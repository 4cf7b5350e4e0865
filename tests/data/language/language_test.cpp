/*
 * Reads a small XML text into a dictionary and fills in placeholders.
 */
#include "data/language/language.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Language, ReadsTheItemsThatFollowTheDeclaration) {
  const std::string items = R"(<language>
    <item key="a">first</item><other key="x">ignored</other>
    <item key="b">one <b>&amp; two</b>\n</item><item key="a">second</item></language>)";
  // In the raw string \n is a backslash and an n. It is dropped, inner tags vanish, and the later
  // "a" wins.
  EXPECT_EQ(Language::ReadXML("<?xml version=\"1.0\"?>" + items),
            (Language::Dictionary{{"a", "second"}, {"b", "one & two"}}));
  EXPECT_TRUE(Language::ReadXML(items).empty());
}

TEST(Language, ReplacesEveryPlaceholder) {
  EXPECT_EQ(Language::ReplaceString(3, "{int} of {int}"), "3 of 3");
}

}  // namespace
}  // namespace vantor
