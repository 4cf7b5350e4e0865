/*
 * Converts between ticks and calendar dates by way of whole days since 1970, and reads local time
 * from the system. `DayOf`, `StartOfDay` and `ToDateTime` clamp their input first, so any tick
 * count gives a valid date.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace vantor {
namespace {

namespace chrono = std::chrono;
using TickSpan = chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

Ticks WithinCalendar(Ticks time) { return std::clamp<Ticks>(time, 0, kMaxTicks); }

chrono::sys_days DayOf(Ticks time) {
  // Both terms are whole days from the year 1, so the division is exact, before 1970 as well.
  return chrono::sys_days(chrono::days((StartOfDay(time) - kUnixEpochTicks) / kTicksPerDay));
}

}  // namespace

Ticks ToTicks(const DateTime& date) {
  const chrono::sys_days day = chrono::year(date.year) / date.month / date.day;
  return kUnixEpochTicks + day.time_since_epoch().count() * kTicksPerDay +
         date.hour * kTicksPerHour + date.minute * kTicksPerMinute + date.second * kTicksPerSecond;
}

DateTime ToDateTime(Ticks time) {
  const chrono::year_month_day date(DayOf(time));
  const int seconds = static_cast<int>(WithinCalendar(time) % kTicksPerDay / kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

DayOfWeek WeekdayOf(Ticks time) {
  return static_cast<DayOfWeek>(chrono::weekday(DayOf(time)).c_encoding());
}

Ticks StartOfDay(Ticks time) { return WithinCalendar(time) / kTicksPerDay * kTicksPerDay; }

std::optional<Ticks> ParseDateTime(std::string_view text) {
  // `strptime` needs a terminated string, which a view need not be.
  const std::string terminated(text);
  for (const char* form : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
    std::tm read{};
    const char* rest = strptime(terminated.c_str(), form, &read);
    // A form must use up the whole text: "2027-01-05T10:00" fails the first, which wants seconds,
    // and matches the second.
    if (rest == nullptr || *rest != '\0') continue;
    const DateTime date{read.tm_year + 1900, read.tm_mon + 1, read.tm_mday,
                        read.tm_hour,        read.tm_min,     read.tm_sec};
    // A day that does not exist, such as 31 February, comes back as another.
    if (ToDateTime(ToTicks(date)) == date) return ToTicks(date);
  }
  return std::nullopt;
}

double Clock::SecondsSince(Ticks deadline) const {
  // Clamping keeps an extreme deadline from overflowing the subtraction.
  return ToSeconds(Now() - WithinCalendar(deadline));
}

Ticks SystemClock::Now() const {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC, so an hour ahead adds 3600 * `kTicksPerSecond`. Local
  // time therefore jumps when summer time starts or ends.
  return kUnixEpochTicks + chrono::duration_cast<TickSpan>(now.time_since_epoch()).count() +
         local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace vantor
