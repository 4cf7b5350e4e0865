#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantor {

/// A local point in time in steps of 100 ns from the start of the year 1, or a span of such steps.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
/// 1970-01-01 00:00.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
/// The last tick of the year 9999, where the calendar ends.
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A point in time as a wall calendar shows it. Months and days count from 1.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

Ticks ToTicks(const DateTime& date);
/// Times outside the calendar read as its first or last moment.
DateTime ToDateTime(Ticks time);
DayOfWeek WeekdayOf(Ticks time);
/// The midnight that began the day of `time`.
Ticks StartOfDay(Ticks time);
/// Reads "2027-01-05", "2027-01-05T10:00" or "2027-01-05T10:00:30".
std::optional<Ticks> ParseDateTime(std::string_view text);

constexpr double ToSeconds(Ticks span) { return static_cast<double>(span) / kTicksPerSecond; }

/// The player's local date and time.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual Ticks Now() const = 0;

  Ticks Today() const { return StartOfDay(Now()); }
  Ticks NextMidnight() const { return Today() + kTicksPerDay; }
  DayOfWeek Weekday() const { return WeekdayOf(Now()); }
  /// Now minus `deadline`: negative while a countdown to it runs.
  double SecondsSince(Ticks deadline) const;
};

/// The operating system's clock, in its time zone.
class SystemClock final : public Clock {
 public:
  Ticks Now() const override;
};

/// A clock that moves only when told to, so that a script can replay a game or skip a night.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Ticks start = ToTicks({2027, 1, 5, 10})) : now(start) {}

  Ticks Now() const override { return now; }
  void Set(Ticks time) { now = time; }
  void Advance(Ticks span) { now += span; }

 private:
  Ticks now;
};

}  // namespace vantor
