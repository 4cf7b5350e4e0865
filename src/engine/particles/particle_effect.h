#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/painter.h"

namespace vantor {

class Document;

/// A number that each particle draws for itself.
struct Spread {
  float low = 0;
  float high = 0;
};

/// A spread as each particle rolls it, from the next of its own numbers. Most are one value, for
/// which it passes over its number, so that its later numbers stay the same.
struct Rolled {
  static Rolled Of(Spread spread);

  [[gnu::always_inline]] float Roll(Random& random) const {
    if (fixed) {
      random.Skip();
      return low;
    }
    return low + span * random.Range(0.f, 1.f);
  }

  /// For one value, that value; adding zero gives what the mix gives for it to the last bit.
  float low = 0;
  float span = 0;
  bool fixed = true;
};

/// The direction of a heading in degrees: (0, 1) turned by it, to the last bit.
Vec2 OutwardOf(float headingDegrees);

/// Particles that share their pictures and their habits. `docs/assets.md` explains each field.
struct ParticleLayer {
  /// The most lots in the crowd that a stream keeps, for its first particles; those of the rest are
  /// drawn in each frame.
  static constexpr int kMostKeptLots = 256;

  static ParticleLayer Read(const Document& row, bool loop);

  /// Whether its particles last until the effect is stopped.
  bool IsHeld() const { return life.high == 0; }
  /// When its last particle has gone, if the effect stops emitting at `stopSeconds`. Asked of
  /// every layer in every frame.
  float EndSeconds(float stopSeconds) const {
    if (IsHeld()) return stopSeconds;
    if (stopSeconds < delay) return 0;
    return std::min(delay + (rate > 0 ? duration : 0), stopSeconds) + life.high;
  }
  void Scale(float factor);
  /// Works out `settled` from the fields as they end.
  void Settle();

  std::vector<Picture> pictures;
  Blend blend = Blend::Normal;

  float delay = 0;
  int count = 1;
  float rate = 0;
  float duration = 0;
  Spread life;
  float period = 1;

  Vec2 at{0, 0};
  Vec2 box{0, 0};
  Spread radius;
  Spread heading;
  bool even = false;
  Spread speed;
  Vec2 gravity{0, 0};
  float drag = 0;
  Spread orbit;
  float flatten = 1;
  bool trail = false;

  Spread size;
  float aspect = 1;
  Vec2 pivot{0.5f, 0.5f};
  Spread angle;
  Spread spin;
  bool align = false;

  // Spaced evenly over a particle's life.
  std::vector<float> grow;
  std::vector<float> growX;
  std::vector<float> growY;
  std::vector<float> fade;
  std::vector<Colour> colours;

  /// What every particle of the layer would otherwise work out again for itself.
  struct Settled {
    Rolled life, heading, orbit, radius, speed, angle, spin, size;
    /// Whether the numbers for its place in the box move it; with no box they do not.
    bool scatters = true;
    /// Whether every particle sets out the same way: along one heading, with no orbit.
    bool oneWay = false;
    Vec2 outward{0, 1};
    /// A lone picture's size, and when its particles are all one size, the rectangle of each.
    bool onePicture = false;
    Vec2 natural{1, 1};
    bool oneRect = false;
    Rect rect;
  } settled;
};

/// One effect of `assets/effects`, shared by every `Particles` that plays it.
struct ParticleEffect {
  /// The running engine's one effect of that name, such as "fire/burst". Throws `BadDocument` for a
  /// bad or missing one.
  static const ParticleEffect& Named(std::string_view name);
  static ParticleEffect Read(std::string_view name, const Document& row);

  /// When its last particle has gone, if it stops emitting at `stopSeconds`; may be infinite.
  float EndSeconds(float stopSeconds) const;

  /// What drawing asks of a layer in every frame. These lie side by side, so that a frame reads the
  /// layers themselves only for those that it draws.
  struct Span {
    /// While it has particles to be seen, unless the effect is stopped.
    float fromSeconds = 0;
    float untilSeconds = 0;
    /// Where the lots of its particles in the crowd begin among those that a playing effect keeps,
    /// and how many of them it keeps, for its first particles.
    std::uint32_t firstLot = 0;
    std::uint32_t keptLots = 0;
    /// Whether it only makes particles at once, each with a lot in the crowd.
    bool isBurst = false;
  };

  std::string name;
  std::vector<ParticleLayer> layers;
  /// One for each layer.
  std::vector<Span> spans;
  bool loop = false;
  /// The longest life of a particle that stays behind when the node moves; 0 if none does.
  float trailSeconds = 0;
};

}  // namespace vantor
