#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantor {

/// How a change speeds up and slows down.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  InFlash,
  Default = OutQuad,
};

/// How far along the change is at a fraction `t` of its time: exactly 0 at 0, and 1 at 1.
float Eased(Ease ease, float t);
/// The ease that data files call "OutBack", "Linear" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

/// A smooth line through authored points, level beyond its ends.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };
  /// In order of time.
  std::vector<Key> keys;

  float At(float time) const;
};

}  // namespace vantor
