/*
 * Turns amounts and seconds into short display text, in whole numbers throughout. Signed 64-bit
 * input goes through `Magnitude` first, so the lowest value works too; `Grouped` puts the minus
 * back, the countdowns do not. Leftover units are cut off, except in `KFormat`, which rounds to a
 * tenth.
 */
#include "foundations/formatting.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/text/label.h"

namespace vantor {
namespace {

constexpr std::uint64_t kMinuteSeconds = 60;
constexpr std::uint64_t kHourSeconds = 60 * kMinuteSeconds;
constexpr std::uint64_t kDaySeconds = 24 * kHourSeconds;

// Subtracts as unsigned, where wrapping is defined: negating the lowest `int64_t` as a signed
// number would overflow.
std::uint64_t Magnitude(std::int64_t n) {
  const auto bits = static_cast<std::uint64_t>(n);
  return n < 0 ? 0 - bits : bits;
}

}  // namespace

std::string Grouped(std::int64_t n) {
  std::string digits = std::to_string(Magnitude(n));
  // Works from the right, so places still to come do not shift: 1234567 gets a comma at 4, then at
  // 1.
  for (std::size_t end = digits.size(); end > 3;) digits.insert(end -= 3, ",");
  return n < 0 ? "-" + digits : digits;
}

std::string KFormat(int n) {
  if (n < 10'000) return std::to_string(n);
  constexpr std::string_view kSuffixes = "kMG";
  std::size_t suffix = 0;
  std::int64_t unit = 1000;
  // `unit` has 64 bits because `unit * 1000` reaches 10^12 for the largest amounts, beyond an
  // `int`.
  for (; n >= unit * 1000; unit *= 1000) ++suffix;
  // In whole numbers, so that a half rounds up exactly.
  const std::int64_t tenths = (std::int64_t{n} * 10 + unit / 2) / unit;
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, kSuffixes[suffix]);
}

std::string KiloFormat(int n) {
  if (n < 1000) return Grouped(n);
  return n < 10'000'000 ? Grouped(n / 1000) + "K" : Grouped(n / 1'000'000) + "M";
}

std::string FormatInt(int n) { return n < 10'000 ? Grouped(n) : KiloFormat(n); }

void FormatInt(Label& label, int n) {
  label.SetText(n < 10'000 ? "" : std::to_string(n / 1000) + "K");
}

std::string UpperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

std::string FormatTime(std::int64_t seconds) {
  const std::uint64_t left = Magnitude(seconds);
  if (left >= kDaySeconds) {
    return fmt::format("{}d:{:02}h", left / kDaySeconds, left % kDaySeconds / kHourSeconds);
  }
  if (left >= kHourSeconds) {
    return fmt::format("{:02}h:{:02}m", left / kHourSeconds, left % kHourSeconds / kMinuteSeconds);
  }
  return fmt::format("{:02}:{:02}", left / kMinuteSeconds, left % kMinuteSeconds);
}

void FormatTimes(Label& label, std::int64_t seconds) { label.SetText(FormatTime(seconds)); }

std::string FormatTimeShop(std::int64_t seconds, int hourDigits) {
  const std::uint64_t left = Magnitude(seconds);
  // The inner braces take the argument after the hours, so `hourDigits` must stay second. Hours
  // run on past a day: 90,000 seconds with two digits give "25:00:00".
  return fmt::format("{:0{}}:{:02}:{:02}", left / kHourSeconds, hourDigits,
                     left % kHourSeconds / kMinuteSeconds, left % kMinuteSeconds);
}

std::string FormatTimeShop(std::int64_t seconds) { return FormatTimeShop(seconds, 2); }

}  // namespace vantor
