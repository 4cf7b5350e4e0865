#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/painter.h"

namespace vantor {

class Document;

/// A number that each particle draws for itself.
struct Spread {
  float low = 0;
  float high = 0;
};

/// Particles that share their pictures and their habits. `docs/assets.md` explains each field.
struct ParticleLayer {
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
};

/// One effect of `assets/effects`, shared by every `Particles` that plays it.
struct ParticleEffect {
  /// The running engine's one effect of that name, such as "fire/burst". Throws `BadDocument` for a
  /// bad or missing one.
  static const ParticleEffect& Named(std::string_view name);
  static ParticleEffect Read(std::string_view name, const Document& row);

  /// When its last particle has gone, if it stops emitting at `stopSeconds`; may be infinite.
  float EndSeconds(float stopSeconds) const;

  std::string name;
  std::vector<ParticleLayer> layers;
  bool loop = false;
  /// The longest life of a particle that stays behind when the node moves; 0 if none does.
  float trailSeconds = 0;
};

}  // namespace vantor
