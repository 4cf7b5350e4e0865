/*
 * Turns progress from 0 to 1 into an eased fraction, and reads keyed curves at a given time. Each
 * shape is written only as its slow-start form, from which templates make the mirrored ones. A
 * table ties names and shapes to `Ease` by position, so both lookups rest on its order.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips below 0 until t passes about 0.63, so callers must bear results outside 0 to 1.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float InElastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kPi * 20 / 3); }

/// Four arcs, each a quarter as high as the next, the last cut off at its top.
float InBounce(float t) {
  constexpr float kSpan = 2.75f;
  const float time = (1 - t) * kSpan;
  float top = 0;
  float halfWidth = 1;
  // At t = 0.2, time is 2.2: two steps give top 2.25 and halfWidth 0.25, hence 0.06. The width
  // limit stops at the fourth arc even if rounding overshoots.
  while (time > top + halfWidth && halfWidth > 0.2f) {
    top += halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - (time - top) * (time - top);
}

template <float (*In)(float)>
float Out(float t) {
  return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct EaseRow {
  std::string_view name;
  float (*shape)(float);
};

/// In the order of `Ease`.
constexpr std::array<EaseRow, 14> kEases{{
    {"Linear", [](float t) { return t; }},
    {"InQuad", InQuad},
    {"OutQuad", Out<InQuad>},
    {"InOutQuad", InOut<InQuad>},
    {"InCubic", InCubic},
    {"OutCubic", Out<InCubic>},
    {"InSine", InSine},
    {"OutSine", Out<InSine>},
    {"InOutSine", InOut<InSine>},
    {"InBack", InBack},
    {"OutBack", Out<InBack>},
    {"OutBounce", Out<InBounce>},
    {"OutElastic", Out<InElastic>},
    {"InFlash", InQuad},
}};

}  // namespace

float Eased(Ease ease, float t) {
  // Pins the ends exactly: `InElastic` alone would give about -0.0005 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kEases[static_cast<std::size_t>(ease)].shape(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto row = std::ranges::find(kEases, name, &EaseRow::name);
  if (row == kEases.end()) return std::nullopt;
  return static_cast<Ease>(row - kEases.begin());
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // Needs keys sorted by time. The next key is strictly later, so `span` is never zero, even where
  // keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // Cubic Hermite: slopes are per unit of time, hence the factor `span`. With flat slopes, a
  // quarter of the way from 0 to 10 gives 1.5625.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace vantor
