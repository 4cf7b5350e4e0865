#include "engine/particles/particles.h"
#include "engine/engine.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/draw_order.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace vantor {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

float Mix(float from, float to, float t) { return from + (to - from) * t; }
Colour Mix(Colour from, Colour to, float t) { return from.Towards(to, t); }

/// The value at a fraction of the way through evenly spaced ones.
template <class T>
T Along(const std::vector<T>& values, float fraction) {
  const float place = fraction * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  if (before + 1 >= values.size()) return values.back();
  return Mix(values[before], values[before + 1], place - static_cast<float>(before));
}

float Roll(Random& random, Spread spread) {
  return Mix(spread.low, spread.high, random.Range(0.f, 1.f));
}

/// Thins the particles of every effect alike when there are too many, so that a wild volley neither
/// hides the board nor slows the frame. Each frame goes by the count of the one before.
class Crowd {
 public:
  /// The share of the particles that this frame draws: each whose own lot, from 0 to 1, is below
  /// it, so the same ones stay from frame to frame.
  float Share() {
    if (frame != Time::Frame()) {
      frame = Time::Frame();
      share = kMostParticles / std::max(std::exchange(asking, 0.f), kMostParticles);
    }
    return share;
  }
  /// Counts the living particles that asked to be drawn, admitted or not.
  void Asked(float count) { asking += count; }

 private:
  static constexpr float kMostParticles = 700;

  std::int64_t frame = 0;
  float asking = 0;
  float share = 1;
};

struct Flight {
  Vec2 position;
  /// Which way it is going, or facing if it is still.
  Vec2 direction;
};

Flight Fly(const ParticleLayer& layer, Random& random, int index, float age) {
  const float heading =
      layer.even ? Mix(layer.heading.low, layer.heading.high,
                       static_cast<float>(index % layer.count) / static_cast<float>(layer.count))
                 : Roll(random, layer.heading);
  const Vec2 outward = DirectionOf(heading + Roll(random, layer.orbit) * age);
  const float radius = Roll(random, layer.radius);
  const float speed = Roll(random, layer.speed);
  const Vec2 scatter{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};

  const float speedLeft = std::exp(-layer.drag * age);
  const float distance = speed * (layer.drag > 0 ? (1 - speedLeft) / layer.drag : age);
  const Vec2 flatten{1, layer.flatten};
  const Vec2 velocity = outward * flatten * speed * speedLeft + layer.gravity * age;
  return {layer.at + scatter * layer.box + outward * flatten * (radius + distance) +
              layer.gravity * (age * age / 2),
          velocity == Vec2(0) ? outward : velocity};
}

}  // namespace

struct Particles::Frame {
  Painter& painter;
  Crowd& crowd;
  /// From the world to the effect's own space; used only by trails.
  Affine fromWorld;
  /// The crowd's share, asked for at the first particle that it thins; below zero until then.
  float share = -1;
  /// Living particles that the crowd let through.
  int admitted = 0;
};

Particles::Particles(std::string_view effectName, int order) {
  SetOrder(order);
  SetEffect(effectName);
}

std::string_view Particles::Effect() const { return effect ? effect->name : std::string_view(); }

void Particles::SetEffect(std::string_view name) {
  effect = name.empty() ? nullptr : &ParticleEffect::Named(name);
  Clear();
  if (IsLive()) Play();
}

void Particles::SetPlayOnEnable(bool on) {
  playOnEnable = on;
  // On an active node it has already begun by the time that it can be told not to.
  if (!on && seconds == 0) Clear();
}

void Particles::Play() {
  if (!effect) return;
  seed = Random::Looks().Next();
  seconds = 0;
  stopSeconds = kNever;
  endSeconds = effect->EndSeconds(kNever);
  way.clear();
}

void Particles::Stop() {
  if (!IsAlive()) return;
  stopSeconds = std::min(stopSeconds, seconds);
  endSeconds = effect->EndSeconds(stopSeconds);
}

void Particles::Advance(float elapsedSeconds) {
  if (!IsAlive()) return;
  seconds += elapsedSeconds;
  if (effect->trailSeconds == 0) return;
  const auto needed =
      std::ranges::lower_bound(way, seconds - effect->trailSeconds, {}, &Waypoint::seconds);
  if (needed != way.begin()) way.erase(way.begin(), std::prev(needed));
  way.push_back({seconds, GetNode().Position()});
}

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

void Particles::Animate() { Advance(Time::Delta()); }

void Particles::Draw(Painter& painter) {
  if (!IsAlive()) return;
  const Affine units = Affine::Of({0, 0}, 0, Vec2(IsUnderCanvas(GetNode()) ? kPixelsPerUnit : 1));
  const Painter::Scope scope(painter);
  painter.Transform(units);
  Frame frame{painter, Engine::Service<Crowd>(), (GetNode().ToWorld() * units).Inverse()};
  Random layerSeeds(seed);
  for (const ParticleLayer& layer : effect->layers) DrawLayer(frame, layer, layerSeeds.Next());
  if (frame.share > 0) frame.crowd.Asked(static_cast<float>(frame.admitted) / frame.share);
}

void Particles::DrawLayer(Frame& frame, const ParticleLayer& layer, std::uint64_t layerSeed) const {
  const float emittedSeconds = std::min(seconds, stopSeconds) - layer.delay;
  if (emittedSeconds < 0 || seconds >= layer.EndSeconds(stopSeconds)) return;
  for (int i = 0; i < layer.count; ++i) DrawParticle(frame, layer, layerSeed, i, layer.delay);
  if (layer.rate == 0) return;

  const float oldestSeconds = std::max(seconds - layer.delay - layer.life.high, 0.f);
  const int last = static_cast<int>(std::min(emittedSeconds, layer.duration) * layer.rate);
  for (int i = static_cast<int>(oldestSeconds * layer.rate); i <= last; ++i) {
    DrawParticle(frame, layer, layerSeed, layer.count + i,
                 layer.delay + static_cast<float>(i) / layer.rate);
  }
}

void Particles::DrawParticle(Frame& frame, const ParticleLayer& layer, std::uint64_t layerSeed,
                             int index, float bornSeconds) const {
  Random random(Random(layerSeed + static_cast<std::uint64_t>(index)).Next());
  const float age = std::max(seconds - bornSeconds, 0.f);
  float lived = 0;
  if (layer.IsHeld()) {
    lived = std::fmod(age / layer.period, 1.f);
  } else {
    // A particle that the crowd thins is not worked out at all: the count of those that live is
    // reckoned from the share of them that is drawn.
    if (frame.share < 0) frame.share = frame.crowd.Share();
    if (random.Range(0.f, 1.f) >= frame.share) return;
    lived = age / Roll(random, layer.life);
    if (lived < 1) ++frame.admitted;
  }
  if (lived >= 1) return;

  Flight flight = Fly(layer, random, index, age);
  if (layer.trail) flight.position += frame.fromWorld.Point(PositionAt(bornSeconds));
  float degrees = Roll(random, layer.angle);
  degrees += Roll(random, layer.spin) * age;
  if (layer.align) degrees += HeadingOf(flight.direction);

  const float width = Roll(random, layer.size);
  const Picture picture = random.Pick(layer.pictures);
  const Vec2 size{width, width * layer.aspect * picture.Size().y / picture.Size().x};
  const Vec2 growth =
      Along(layer.grow, lived) * Vec2{Along(layer.growX, lived), Along(layer.growY, lived)};

  Paint paint = GetPaint();
  paint.blend = layer.blend;
  paint.colour = paint.colour * Along(layer.colours, lived);
  paint.colour.a *= Along(layer.fade, lived);
  frame.painter.Draw(picture, {-size * layer.pivot, size * (1.f - layer.pivot)},
                     Affine::Of(flight.position, degrees, growth), paint);
}

Vec2 Particles::PositionAt(float then) const {
  const auto next = std::ranges::upper_bound(way, then, {}, &Waypoint::seconds);
  if (next == way.end()) return GetNode().Position();
  if (next == way.begin()) return next->position;
  const Waypoint& last = *std::prev(next);
  return glm::mix(last.position, next->position,
                  (then - last.seconds) / (next->seconds - last.seconds));
}

}  // namespace vantor
