/*
 * Checks the conversion between dates and ticks, day boundaries, extreme tick values and date
 * parsing, with a ManualClock where a current time is needed.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantor {
namespace {

TEST(Clock, TicksCountFromTheYearOne) {
  EXPECT_EQ(ToTicks({}), 0);
  // 719162 days of 86400 s at 10,000,000 ticks a second.
  EXPECT_EQ(ToTicks({1970, 1, 1}), 621355968000000000);
  for (const DateTime date : {DateTime{1, 1, 1}, {1969, 12, 31, 23, 59, 59}, {2028, 2, 29, 7, 5}}) {
    EXPECT_EQ(ToDateTime(ToTicks(date)), date);
  }
}

TEST(Clock, KnowsTheDayAndItsEnd) {
  const ManualClock clock(ToTicks({2026, 12, 31, 23, 30}));
  EXPECT_EQ(clock.Weekday(), DayOfWeek::Thursday);
  EXPECT_EQ(clock.NextMidnight(), ToTicks({2027, 1, 1}));
  // Negative, since midnight is still 30 minutes ahead.
  EXPECT_DOUBLE_EQ(clock.SecondsSince(clock.NextMidnight()), -1800);
}

TEST(Clock, SurvivesAnyStoredTime) {
  const ManualClock clock;
  // A plain 64-bit subtraction of the lowest value would overflow.
  EXPECT_GT(clock.SecondsSince(std::numeric_limits<Ticks>::min()), 6.3e10);
  // Times beyond the year 9999 stop at its last second.
  EXPECT_EQ(ToDateTime(std::numeric_limits<Ticks>::max()), (DateTime{9999, 12, 31, 23, 59, 59}));
}

TEST(Clock, ParsesOnlyRealDates) {
  EXPECT_EQ(ParseDateTime("2027-01-05T10:00"), ToTicks({2027, 1, 5, 10}));
  EXPECT_EQ(ParseDateTime("2027-01-05"), ToTicks({2027, 1, 5}));
  for (const char* text : {"", "2027-02-30", "2027-01-05T25:00", "2027-01-05 noon"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace vantor
