#pragma once

#include <cstdint>
#include <string>

namespace vantor {

class Label;

/// "1,234,567".
std::string Grouped(std::int64_t n);

/// The short form of nearly every amount: "9999", "12.3k", "1.5M", "2.0G".
std::string KFormat(int n);
/// The short form of the hero's HP: "999", "4K", "1,234K", "12M".
std::string KiloFormat(int n);
/// Like `KiloFormat`, but in full below ten thousand: "4,321".
std::string FormatInt(int n);
/// Writes whole thousands, "12345K", or nothing below ten thousand.
void FormatInt(Label& label, int n);

/// The text with its Latin letters in capitals.
std::string UpperCase(std::string text);

// Countdowns. The sign of the seconds is dropped.

/// "1d:02h", "02h:05m" or "05:09".
std::string FormatTime(std::int64_t seconds);
void FormatTimes(Label& label, std::int64_t seconds);
/// "01:02:05", with as many hours as it takes.
std::string FormatTimeShop(std::int64_t seconds);
/// The same with at least `hourDigits` digits of hours: "1:02:05".
std::string FormatTimeShop(std::int64_t seconds, int hourDigits);

}  // namespace vantor
