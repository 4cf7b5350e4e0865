#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantor {

/// Red, green, blue and alpha from 0 to 1, not premultiplied. White unless told otherwise.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  /// From "#rrggbb" or "#rrggbbaa".
  static std::optional<Colour> Parse(std::string_view text);

  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The colour a fraction of the way to another.
  constexpr Colour Towards(Colour to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{};
inline constexpr Colour kBlack{0, 0, 0, 1};

}  // namespace vantor
