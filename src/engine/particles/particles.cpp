#include "engine/particles/particles.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/math/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/draw_order.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time.h"

namespace vantor {
namespace {

/// Whether particles are drawn step by step through the painter, as a check on the quicker way.
bool drawnPlainly = false;
/// How many kept lots are looked at before the particles that they let through are drawn.
constexpr int kAdmittedAtOnce = 64;

float Mix(float from, float to, float t) { return from + (to - from) * t; }
Colour Mix(Colour from, Colour to, float t) { return from.Towards(to, t); }

/// The value at a fraction of the way through evenly spaced ones, of more than one.
template <class T>
[[gnu::always_inline]] inline T AlongMany(const std::vector<T>& values, float fraction) {
  const float place = fraction * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  if (before + 1 >= values.size()) return values.back();
  return Mix(values[before], values[before + 1], place - static_cast<float>(before));
}

/// The value at a fraction of the way through evenly spaced ones. Most lists of a layer hold one
/// value, which is then read without a call.
template <class T>
[[gnu::always_inline]] inline T Along(const std::vector<T>& values, float fraction) {
  return values.size() == 1 ? values.front() : AlongMany(values, fraction);
}

/// A particle's placement, worked out as `Affine::Of` does to the last bit, without the call.
[[gnu::always_inline]] inline Affine PlacementOf(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

float Roll(Random& random, Spread spread) {
  // Most of a layer's spreads are one value. Its number is passed over, so that the particle's
  // later numbers stay the same, and adding zero gives what the mix gives for it to the last bit.
  if (spread.low == spread.high && std::isfinite(spread.low)) {
    random.Skip();
    return spread.low + 0.f;
  }
  return Mix(spread.low, spread.high, random.Range(0.f, 1.f));
}

/// A particle's own numbers, the same every frame. Its first is its lot in the crowd.
Random DiceOf(std::uint64_t layerSeed, int index) {
  return Random(Random(layerSeed + static_cast<std::uint64_t>(index)).Next());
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
  /// Counts the living particles that asked to be drawn, admitted or not. A frame may be drawn
  /// more than once (the renderer draws it again once the pictures that it lacked are made): the
  /// first effect to ask again begins the count afresh, so that the next frame goes by one drawing
  /// of this one and not by the sum of them.
  void Asked(const void* effect, float count) {
    if (askedFrame != frame) {
      askedFrame = frame;
      firstAsking = effect;
    } else if (effect == firstAsking) {
      asking = 0;
    }
    asking += count;
  }

 private:
  static constexpr float kMostParticles = 700;

  std::int64_t frame = 0;
  float asking = 0;
  float share = 1;
  /// The frame of the last count, and the effect that asked first in it.
  std::int64_t askedFrame = -1;
  const void* firstAsking = nullptr;
};

/// The clocks of the effects that sleep, side by side, so that a frame moves them on without
/// reading the effects themselves.
struct Sleepers {
  struct Sleeper {
    float seconds;
    /// When it is due to die or to change the layers that it draws.
    float wakeSeconds;
    /// It has a layer to draw once the crowd's share is above this.
    float showsAboveShare;
    Particles* particles;
  };
  std::vector<Sleeper> list;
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
  const Vec2 outward = OutwardOf(heading + Roll(random, layer.orbit) * age);
  const float radius = Roll(random, layer.radius);
  const float speed = Roll(random, layer.speed);
  const Vec2 scatter{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};

  const float speedLeft = layer.drag != 0 ? std::exp(-layer.drag * age) : 1;
  const float distance = speed * (layer.drag > 0 ? (1 - speedLeft) / layer.drag : age);
  const Vec2 flatten{1, layer.flatten};
  const Vec2 velocity = outward * flatten * speed * speedLeft + layer.gravity * age;
  return {layer.at + scatter * layer.box + outward * flatten * (radius + distance) +
              layer.gravity * (age * age / 2),
          velocity == Vec2(0) ? outward : velocity};
}

}  // namespace

struct Particles::Frame {
  /// The crowd's share, asked for at the first particle that it thins.
  float Share() {
    if (share < 0) share = crowd.Share();
    return share;
  }

  Frame(Painter& painter, Crowd& crowd) : painter(painter), crowd(crowd) {}

  Painter& painter;
  Crowd& crowd;
  /// Whether the painter is in the effect's space. It is put there for the first particle that is
  /// drawn, so that an effect which the crowd thins away whole costs no more than its lots.
  bool placed = false;
  std::optional<Painter::Scope> scope;
  /// From the world to the effect's own space; used only by trails.
  Affine fromWorld;
  /// Below zero until it is asked for.
  float share = -1;
  /// Living particles that the crowd let through.
  int admitted = 0;
  /// The drawable's own paint in the blend of the layer being drawn.
  Paint layerPaint;
  /// How much of its speed a particle of the last drag and age had left. A burst's particles are
  /// all of one age.
  float drag = std::numeric_limits<float>::quiet_NaN();
  float dragAge = 0;
  float speedLeft = 1;
};

Particles::Particles(std::string_view effectName, int order) {
  SetOrder(order);
  SetEffect(effectName);
}

Particles::~Particles() {
  if (sleeper != 0 && Engine::IsRunning()) LeaveSleepers();
}

std::unique_ptr<Component> Particles::Clone() const {
  auto copy = std::make_unique<Particles>(*this);
  copy->seconds = Seconds();
  copy->sleeper = 0;
  return copy;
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
  if (!on && Seconds() == 0) Clear();
}

void Particles::Play() {
  if (!effect) return;
  WakeFromSleep();
  seed = Random::Looks().Next();
  seconds = 0;
  stopSeconds = kNever;
  endSeconds = effect->EndSeconds(kNever);
  layersChangeSeconds = -kNever;
  way.clear();
  // Most of a burst is thinned away in a crowd, and so is the whole of many: one look at its lowest
  // lot then passes over it.
  lots.clear();
  fartherLowestLots.clear();
  Random layerSeeds(seed);
  const std::span<const ParticleEffect::Span> spans = effect->spans;
  for (std::size_t layer = 0; layer < spans.size(); ++layer) {
    const std::uint64_t layerSeed = layerSeeds.Next();
    const auto count = static_cast<std::uint32_t>(effect->layers[layer].count);
    float lowest = 1;
    for (std::uint32_t i = 0; i < spans[layer].keptLots; ++i) {
      const float lot = lots.push_back(DiceOf(layerSeed, static_cast<int>(i)).Range(0.f, 1.f));
      if (i < count) lowest = std::min(lowest, lot);
    }
    (layer < kNearLayers ? lowestLots[layer] : fartherLowestLots.emplace_back()) = lowest;
  }
  if (IsAlive()) {
    Wake();
  } else {
    Rest();
  }
}

void Particles::Clear() {
  WakeFromSleep();
  endSeconds = 0;
  Rest();
}

void Particles::Stop() {
  if (!IsAlive()) return;
  WakeFromSleep();
  stopSeconds = std::min(stopSeconds, seconds);
  endSeconds = effect->EndSeconds(stopSeconds);
  layersChangeSeconds = -kNever;
  if (!IsAlive()) Rest();
}

void Particles::Advance(float elapsedSeconds) {
  WakeFromSleep();
  MoveClockOn(elapsedSeconds);
  // What it shows is looked at afresh when it is drawn.
  if (outOfSight && IsAlive()) KeepOutOfSight(false);
}

void Particles::MoveClockOn(float elapsedSeconds) {
  if (!IsAlive()) return;
  seconds += elapsedSeconds;
  if (!IsAlive()) return Rest();
  if (effect->trailSeconds == 0) return;
  const auto needed =
      std::ranges::lower_bound(way, seconds - effect->trailSeconds, {}, &Waypoint::seconds);
  if (needed != way.begin()) way.erase(way.begin(), std::prev(needed));
  way.push_back({seconds, GetNode().Position()});
}

void Particles::SetDrawnPlainly(bool on) {
  drawnPlainly = on;
  // Those already left out come back, so that the plain way draws every effect whatever the frame
  // it begins in. The quick way takes out again those that show nothing at their next frame.
  if (!on || !Engine::IsRunning()) return;
  for (Particles* particles : Scene::Current().Root().GetAllInChildren<Particles>()) {
    particles->WakeFromSleep();
    if (particles->IsLive()) particles->Wake();
  }
}

void Particles::OnEnable() {
  if (playOnEnable) return Play();
  // Switched off, it was cleared; a copy takes its original's state. Either way, one with nothing
  // left to show goes on resting.
  if (IsAlive()) {
    Wake();
  } else {
    Rest();
  }
}

[[gnu::always_inline]] inline float Particles::LayerUntilSeconds(std::size_t i) const {
  return stopSeconds == kNever ? effect->spans[i].untilSeconds
                               : effect->layers[i].EndSeconds(stopSeconds);
}

[[gnu::always_inline]] inline bool Particles::LayerShows(std::size_t i, float share) const {
  const ParticleEffect::Span& span = effect->spans[i];
  if (seconds < span.fromSeconds || seconds >= LayerUntilSeconds(i)) return false;
  return !span.isBurst || LowestLot(i) < share;
}

void Particles::Animate() {
  WakeFromSleep();
  // One that died while it was drawn plainly rests from now on.
  if (!IsAlive()) return Rest();
  MoveClockOn(Time::Delta());
  // One that has no layer to draw in this frame stays out of it: it waits for its first particles,
  // or the crowd thins away the whole of its bursts. The share is the one that the frame's drawing
  // goes by, as it counts what the last frame drew.
  if (!IsAlive() || drawnPlainly) return;
  if (seconds >= layersChangeSeconds) LookAtLayers();
  const bool showsNothing =
      showsAboveShare >= 0 && showsAboveShare >= Engine::Service<Crowd>().Share();
  if (showsNothing != outOfSight) KeepOutOfSight(showsNothing);
  // Out of the drawing, only its clock or the crowd can bring it back; a trail needs its node's
  // way in every frame.
  if (outOfSight && effect->trailSeconds == 0) Sleep();
}

void Particles::Sleep() {
  std::vector<Sleepers::Sleeper>& list = Engine::Service<Sleepers>().list;
  list.push_back({seconds, std::min(endSeconds, layersChangeSeconds), showsAboveShare, this});
  sleeper = static_cast<std::uint32_t>(list.size());
  PassOverUntil(std::numeric_limits<double>::infinity());
}

float Particles::SleepingSeconds() const {
  return Engine::Service<Sleepers>().list[sleeper - 1].seconds;
}

void Particles::WakeFromSleep() {
  if (sleeper == 0) return;
  seconds = SleepingSeconds();
  LeaveSleepers();
  PassOverUntil(0);
}

void Particles::LeaveSleepers() {
  std::vector<Sleepers::Sleeper>& list = Engine::Service<Sleepers>().list;
  const std::size_t place = sleeper - 1;
  if (place + 1 != list.size()) {
    list[place] = list.back();
    list[place].particles->sleeper = static_cast<std::uint32_t>(place + 1);
  }
  list.pop_back();
  sleeper = 0;
}

void Particles::MoveSleepersOn() {
  std::vector<Sleepers::Sleeper>& list = Engine::Service<Sleepers>().list;
  if (list.empty()) return;
  // As each one's own frame would: it is due once its clock reaches its time, or once the crowd
  // lets one of its bursts through. One that is due is woken with its clock as it stands, for its
  // own frame to move on.
  const float delta = Time::Delta();
  const float share = Engine::Service<Crowd>().Share();
  for (std::size_t i = 0; i < list.size();) {
    Sleepers::Sleeper& sleeping = list[i];
    const float next = sleeping.seconds + delta;
    if (next < sleeping.wakeSeconds && sleeping.showsAboveShare >= share) {
      sleeping.seconds = next;
      ++i;
    } else {
      // The last one takes its place.
      sleeping.particles->WakeFromSleep();
    }
  }
}

void Particles::LookAtLayers() {
  // As `LayerShows` tells it of each layer, for any share.
  layersChangeSeconds = kNever;
  showsAboveShare = kNever;
  for (std::size_t i = 0; i < effect->spans.size(); ++i) {
    const ParticleEffect::Span& span = effect->spans[i];
    const float untilSeconds = LayerUntilSeconds(i);
    if (seconds < span.fromSeconds) {
      layersChangeSeconds = std::min(layersChangeSeconds, span.fromSeconds);
    } else if (seconds < untilSeconds) {
      layersChangeSeconds = std::min(layersChangeSeconds, untilSeconds);
      showsAboveShare = span.isBurst ? std::min(showsAboveShare, LowestLot(i)) : -1;
    }
  }
}

void Particles::Rest() {
  if (drawnPlainly) return;
  PassOverUntil(std::numeric_limits<double>::infinity());
  KeepOutOfSight(true);
}

void Particles::Wake() {
  PassOverUntil(0);
  KeepOutOfSight(false);
}

void Particles::KeepOutOfSight(bool out) {
  outOfSight = out;
  if (out) {
    Mirror(SortKey(GetSorting()), false);
  } else {
    NoteLooks();
  }
}

void Particles::Draw(Painter& painter) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  // Drawing or stepping most effects reads two cache lines of it: the first with the drawable and
  // its component, and the next one from its clock on.
  static_assert(offsetof(Particles, seconds) >= 64 &&
                offsetof(Particles, lowestLots) + sizeof(lowestLots) <= 128);
#pragma GCC diagnostic pop
  WakeFromSleep();
  if (!IsAlive()) return;
  Crowd& crowd = Engine::Service<Crowd>();
  // What the frame's step found of its layers tells it at once while that holds, as it does for
  // nearly every hit's burst that the crowd thins away whole in a wild volley.
  const float share = crowd.Share();
  if (seconds < layersChangeSeconds && showsAboveShare >= 0 && showsAboveShare >= share) return;
  Frame frame{painter, crowd};
  // Whether a layer is drawn is told by what lies beside the clock and by the effect, which every
  // effect of its kind shares: only the layers drawn read the rest.
  for (std::size_t i = 0; i < effect->spans.size(); ++i) {
    if (LayerShows(i, share)) DrawLayer(frame, i);
  }
  if (frame.share > 0) frame.crowd.Asked(this, static_cast<float>(frame.admitted) / frame.share);
}

void Particles::Place(Frame& frame) const {
  frame.placed = true;
  // In the world it is drawn in its node's space as it stands; on a canvas, a unit is a pixel.
  Affine units;
  if (IsUnderCanvas(GetNode())) {
    units = Affine::Of({0, 0}, 0, Vec2(kPixelsPerUnit));
    frame.scope.emplace(frame.painter);
    frame.painter.Transform(units);
  }
  if (effect->trailSeconds > 0) frame.fromWorld = (GetNode().ToWorld() * units).Inverse();
}

std::uint64_t Particles::LayerSeed(std::size_t index) const {
  Random layerSeeds(seed);
  for (std::size_t i = 0; i < index; ++i) layerSeeds.Skip();
  return layerSeeds.Next();
}

void Particles::DrawLayer(Frame& frame, std::size_t layerIndex) const {
  const ParticleLayer& layer = effect->layers[layerIndex];
  const ParticleEffect::Span& span = effect->spans[layerIndex];
  const std::uint64_t layerSeed = LayerSeed(layerIndex);
  const float lowestLot = LowestLot(layerIndex);
  const bool thinned = !layer.IsHeld();
  const float* const keptLots = lots.Items().data() + span.firstLot;
  frame.layerPaint = GetPaint();
  frame.layerPaint.blend = layer.blend;
  // A particle that the crowd thins is not worked out at all: the count of those that live is
  // reckoned from the share of them that is drawn. A held layer is never thinned.
  const float share = thinned ? frame.Share() : 1;
  // Those whose lots are kept are let through a few dozen at a time, with no guess at each.
  const auto drawKept = [&](int from, int to, auto bornSecondsOf) {
    std::array<int, kAdmittedAtOnce> admitted;
    for (int first = from; first < to; first += kAdmittedAtOnce) {
      const int count = std::min(to - first, kAdmittedAtOnce);
      const int shown = AdmittedLots(std::span(keptLots + first, static_cast<std::size_t>(count)),
                                     share, first, admitted.data());
      for (const int index : std::span(admitted).first(static_cast<std::size_t>(shown))) {
        Random dice = DiceOf(layerSeed, index);
        dice.Skip();  // its lot
        DrawParticle(frame, layer, dice, index, bornSecondsOf(index));
      }
    }
  };
  if (layer.count > 0 && !thinned) {
    for (int i = 0; i < layer.count; ++i) {
      Random dice = DiceOf(layerSeed, i);
      DrawParticle(frame, layer, dice, i, layer.delay);
    }
  } else if (layer.count == 1 && lowestLot < share) {
    // A lone particle's lot is the lowest, so it is let through.
    Random dice = DiceOf(layerSeed, 0);
    dice.Skip();  // its lot
    DrawParticle(frame, layer, dice, 0, layer.delay);
  } else if (layer.count > 0 && lowestLot < share) {
    drawKept(0, layer.count, [&](int) { return layer.delay; });
  }
  if (layer.rate == 0) return;
  const float emittedSeconds = std::min(seconds, stopSeconds) - layer.delay;
  const float oldestSeconds = std::max(seconds - layer.delay - layer.life.high, 0.f);
  const int last = static_cast<int>(std::min(emittedSeconds, layer.duration) * layer.rate);
  const auto bornSecondsOf = [&](int index) {
    return layer.delay + static_cast<float>(index - layer.count) / layer.rate;
  };
  int i = static_cast<int>(oldestSeconds * layer.rate);
  if (thinned) {
    const int pastKept = std::min(last + 1, static_cast<int>(span.keptLots) - layer.count);
    if (i < pastKept) drawKept(layer.count + i, layer.count + pastKept, bornSecondsOf);
    i = std::max(i, pastKept);
  }
  for (; i <= last; ++i) {
    const int index = layer.count + i;
    Random dice = DiceOf(layerSeed, index);
    // Past the kept lots, its lot is the first of its own numbers, which go on to work it out.
    if (thinned && !(dice.Range(0.f, 1.f) < share)) continue;
    DrawParticle(frame, layer, dice, index, bornSecondsOf(index));
  }
}

int AdmittedLots(std::span<const float> lots, float share, int first, int* admitted) {
  // Lots are random, so that a branch on each would guess wrong as often as right: every place is
  // written, and the count moves past only those let through.
  int count = 0;
  for (std::size_t i = 0; i < lots.size(); ++i) {
    admitted[count] = first + static_cast<int>(i);
    count += lots[i] < share ? 1 : 0;
  }
  return count;
}

void Particles::DrawParticle(Frame& frame, const ParticleLayer& layer, Random& random, int index,
                             float bornSeconds) const {
  if (drawnPlainly) return DrawParticlePlainly(frame, layer, random, index, bornSeconds);
  // Each step as the plain way takes it, to the last bit, but for what the layer settled once.
  const ParticleLayer::Settled& settled = layer.settled;
  const float age = std::max(seconds - bornSeconds, 0.f);
  float lived = 0;
  if (layer.IsHeld()) {
    lived = std::fmod(age / layer.period, 1.f);
  } else {
    lived = age / settled.life.Roll(random);
    if (lived < 1) ++frame.admitted;
  }
  if (lived >= 1) return;
  if (!frame.placed) Place(frame);

  Vec2 outward = settled.outward;
  if (settled.oneWay) {
    random.Skip();  // its heading
    random.Skip();  // its orbit
  } else {
    const float heading =
        layer.even ? Mix(layer.heading.low, layer.heading.high,
                         static_cast<float>(index % layer.count) / static_cast<float>(layer.count))
                   : settled.heading.Roll(random);
    outward = OutwardOf(heading + settled.orbit.Roll(random) * age);
  }
  const float radius = settled.radius.Roll(random);
  const float speed = settled.speed.Roll(random);
  Vec2 start = layer.at;
  if (settled.scatters) {
    const Vec2 scatter{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    start = layer.at + scatter * layer.box;
  } else {
    random.Skip();
    random.Skip();
  }
  float speedLeft = 1;
  if (layer.drag != 0) {
    if (layer.drag != frame.drag || age != frame.dragAge) {
      frame.drag = layer.drag;
      frame.dragAge = age;
      frame.speedLeft = std::exp(-layer.drag * age);
    }
    speedLeft = frame.speedLeft;
  }
  const float distance = speed * (layer.drag > 0 ? (1 - speedLeft) / layer.drag : age);
  const Vec2 flatten{1, layer.flatten};
  Vec2 position = start + outward * flatten * (radius + distance) + layer.gravity * (age * age / 2);
  if (layer.trail) position += frame.fromWorld.Point(PositionAt(bornSeconds));

  float degrees = settled.angle.Roll(random);
  degrees += settled.spin.Roll(random) * age;
  if (layer.align) {
    const Vec2 velocity = outward * flatten * speed * speedLeft + layer.gravity * age;
    degrees += HeadingOf(velocity == Vec2(0) ? outward : velocity);
  }

  const float width = settled.size.Roll(random);
  const Picture picture = settled.onePicture ? layer.pictures.front() : random.Pick(layer.pictures);
  Rect rect = settled.rect;
  if (!settled.oneRect) {
    const Vec2 natural = settled.onePicture ? settled.natural : picture.Size();
    const Vec2 size{width, width * layer.aspect * natural.y / natural.x};
    rect = {-size * layer.pivot, size * (1.f - layer.pivot)};
  }
  const Vec2 growth =
      Along(layer.grow, lived) * Vec2{Along(layer.growX, lived), Along(layer.growY, lived)};

  Paint paint = frame.layerPaint;
  paint.colour = paint.colour * Along(layer.colours, lived);
  paint.colour.a *= Along(layer.fade, lived);
  frame.painter.DrawPlaced(picture, rect, PlacementOf(position, degrees, growth), paint);
}

void Particles::DrawParticlePlainly(Frame& frame, const ParticleLayer& layer, Random& random,
                                    int index, float bornSeconds) const {
  const float age = std::max(seconds - bornSeconds, 0.f);
  float lived = 0;
  if (layer.IsHeld()) {
    lived = std::fmod(age / layer.period, 1.f);
  } else {
    lived = age / Roll(random, layer.life);
    if (lived < 1) ++frame.admitted;
  }
  if (lived >= 1) return;
  if (!frame.placed) Place(frame);

  Flight flight = Fly(layer, random, index, age);
  if (layer.trail) flight.position += frame.fromWorld.Point(PositionAt(bornSeconds));
  float degrees = Roll(random, layer.angle);
  degrees += Roll(random, layer.spin) * age;
  if (layer.align) degrees += HeadingOf(flight.direction);

  const float width = Roll(random, layer.size);
  // The last of its numbers, which a single picture does not need.
  const Picture picture =
      layer.pictures.size() == 1 ? layer.pictures.front() : random.Pick(layer.pictures);
  const Vec2 natural = picture.Size();
  const Vec2 size{width, width * layer.aspect * natural.y / natural.x};
  const Vec2 growth =
      Along(layer.grow, lived) * Vec2{Along(layer.growX, lived), Along(layer.growY, lived)};

  Paint paint = frame.layerPaint;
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
