/*
 * Compares number and countdown formatters with tables of values, chosen mostly around the points
 * where the unit changes.
 */
#include "foundations/formatting.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

template <class Number>
void Check(std::string (*format)(Number),
           std::initializer_list<std::pair<std::type_identity_t<Number>, const char*>> rows) {
  for (const auto& [number, text] : rows) EXPECT_EQ(format(number), text) << number;
}

TEST(FormattingTest, Amounts) {
  // Rounds to one decimal after the unit is chosen, so 999,999 gives "1000.0k" and not "1.0M".
  Check(KFormat, {{0, "0"},
                  {9999, "9999"},
                  {10'000, "10.0k"},
                  {12'345, "12.3k"},
                  {12'350, "12.4k"},
                  {999'999, "1000.0k"},
                  {1'500'000, "1.5M"},
                  {2'147'483'647, "2.1G"}});
  // Cuts off instead of rounding: 9,999,999 stays "9,999K".
  Check(KiloFormat, {{-1234, "-1,234"},
                     {999, "999"},
                     {4321, "4K"},
                     {9'999'999, "9,999K"},
                     {10'000'000, "10M"},
                     {2'147'483'647, "2,147M"}});
  Check(FormatInt, {{4321, "4,321"}, {12'345, "12K"}});
}

TEST(FormattingTest, Countdowns) {
  Check(FormatTime,
        {{0, "00:00"}, {-125, "02:05"}, {3599, "59:59"}, {3600, "01h:00m"}, {93'600, "1d:02h"}});
  // Hours are not turned into days: 360,000 / 3600 = 100. The sign is dropped.
  Check(FormatTimeShop, {{3725, "01:02:05"}, {-360'000, "100:00:00"}});
  EXPECT_EQ(FormatTimeShop(-3725, 1), "1:02:05");
}

}  // namespace
}  // namespace vantor
