/*
 * Checks Base64 and form encoding in both directions against fixed strings, including malformed
 * input.
 */
#include <gtest/gtest.h>

#include "platform/base64.h"
#include "platform/form.h"

namespace vantor {
namespace {

TEST(Base64, MatchesTheStandardAndRejectsAnythingElse) {
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // Each breaks a different rule: too little padding, too much, a character after padding, one
  // outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9!"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Form, AValueCannotSmuggleInAField) {
  const Form form = {{"uid", "a&package=b"}, {"data", "1+1 = 100% \xc3\xa9"}};
  EXPECT_EQ(EncodeForm(form), "uid=a%26package%3Db&data=1%2B1%20%3D%20100%25%20%C3%A9");
  EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
  // Decoding is lenient: a plus is a space, broken escapes stay as they are and the empty field
  // between the two ampersands is dropped.
  EXPECT_EQ(DecodeForm("a=x+y%zz%4&&b"), (Form{{"a", "x y%zz%4"}, {"b", ""}}));
}

}  // namespace
}  // namespace vantor
