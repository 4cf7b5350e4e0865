/*
 * Reads particle effects from JSON and prepares them for playing. `Named` finds an effect's row
 * through the asset cache and hands it to `Read`, which copies the layers of any bases, scales and
 * tints them, and then adds the row's own layers. Each own layer is read as timing, motion and
 * look, in that order, because the later steps check what the timing set. At the end every layer
 * is settled and given a span that says when it runs and which lots it owns.
 */
#include "engine/particles/particle_effect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/assets/asset_cache.h"
#include "engine/assets/document.h"

namespace vantor {
namespace {

Spread ReadSpread(const Document& row, std::string_view key, Spread fallback = {}) {
  if (!row.Has(key)) return fallback;
  // A plain number stands for both ends, so 3 reads as [3, 3].
  const Vec2 ends = row[key].IsList() ? row[key].Point() : Vec2(row[key].Float());
  row[key].Require(ends.x <= ends.y, "expected [low, high]");
  return {ends.x, ends.y};
}

/// One value, or a list of them that is not empty.
template <class T>
std::vector<T> ReadSome(const Document& row, std::string_view key, std::vector<T> fallback) {
  if (!row.Has(key)) return fallback;
  if (!row[key].IsList()) return {row[key].As<T>()};
  row[key].Require(!row[key].Items().empty(), "the list is empty");
  return row[key].As<std::vector<T>>();
}

void ReadTiming(ParticleLayer& layer, const Document& row, bool loop) {
  layer.delay = row.Or("delay", 0.f);
  layer.rate = row.Or("rate", 0.f);
  // A layer that gives neither a rate nor a count is a burst of one, while a stream adds no burst
  // unless the row asks for it.
  layer.count = row.Or("count", layer.rate > 0 ? 0 : 1);
  // Only a looping effect runs on without end by default. Elsewhere the default is 0, so a rate
  // without a duration fails the check below.
  layer.duration = row.Or("duration", loop ? std::numeric_limits<float>::infinity() : 0.f);
  layer.life = ReadSpread(row, "life", {0.5f, 0.5f});
  layer.period = row.Or("period", 1.f);
  row.Require(layer.rate == 0 || layer.duration > 0, "a rate needs a duration");
  row.Require(layer.life.low > 0 || (layer.IsHeld() && loop && layer.rate == 0 && layer.period > 0),
              "only a looping effect's single burst may live until it is stopped");
}

void ReadMotion(ParticleLayer& layer, const Document& row) {
  layer.at = row.Or("at", layer.at);
  layer.box = row.Or("box", layer.box);
  layer.radius = ReadSpread(row, "radius");
  layer.heading = ReadSpread(row, "heading", {0, 360});
  layer.even = row.Or("even", false);
  layer.speed = ReadSpread(row, "speed");
  layer.gravity = row.Or("gravity", layer.gravity);
  layer.drag = row.Or("drag", 0.f);
  layer.orbit = ReadSpread(row, "orbit");
  layer.flatten = row.Or("flatten", 1.f);
  layer.trail = row.Or("trail", false);
  // The count defaults to 0 when there is a rate, so an even layer that streams must state its
  // count.
  row.Require(!layer.even || layer.count > 0, "even headings need a count");
}

void ReadLook(ParticleLayer& layer, const Document& row) {
  for (const std::string& name : ReadSome<std::string>(row, "picture", {})) {
    // Names are checked on reading, so a misspelt picture fails with its row and not when the
    // effect plays.
    if (!Picture::Exists(name)) row.Fail(fmt::format("there is no picture {}", name));
    layer.pictures.emplace_back(name);
  }
  row.Require(!layer.pictures.empty(), "a layer needs a picture");
  layer.blend = row.Or("additive", false) ? Blend::Additive : Blend::Normal;
  layer.size = ReadSpread(row, "size", {1, 1});
  layer.aspect = row.Or("aspect", 1.f);
  layer.pivot = row.Or("pivot", layer.pivot);
  layer.angle = ReadSpread(row, "angle");
  layer.spin = ReadSpread(row, "spin");
  layer.align = row.Or("align", false);
  layer.grow = ReadSome<float>(row, "grow", {1});
  layer.growX = ReadSome<float>(row, "growX", {1});
  layer.growY = ReadSome<float>(row, "growY", {1});
  // Particles fade from full to nothing unless the layer is held, in which case they stay at full
  // strength.
  layer.fade =
      ReadSome<float>(row, "fade", layer.IsHeld() ? std::vector{1.f} : std::vector{1.f, 0.f});
  layer.colours = ReadSome<Colour>(row, "colours", {kWhite});
}

}  // namespace

ParticleLayer ParticleLayer::Read(const Document& row, bool loop) {
  ParticleLayer layer;
  ReadTiming(layer, row, loop);
  ReadMotion(layer, row);
  ReadLook(layer, row);
  return layer;
}

// Changes lengths, speeds and gravity, but no times or angles. It leaves `settled` as it was, so
// `Settle` must run afterwards.
void ParticleLayer::Scale(float factor) {
  for (Vec2* vector : {&at, &box, &gravity}) *vector *= factor;
  for (Spread* spread : {&radius, &speed, &size}) {
    *spread = {spread->low * factor, spread->high * factor};
  }
}

// Stores the low end and the width, so a spread of 2 to 5 becomes 2 and 3.
Rolled Rolled::Of(Spread spread) {
  // As the mix of one value would give it, but for a number that is not finite.
  if (spread.low == spread.high && std::isfinite(spread.low)) return {spread.low + 0.f, 0, true};
  return {spread.low, spread.high - spread.low, false};
}

Vec2 OutwardOf(float headingDegrees) {
  if (headingDegrees == 0) return {0, 1};
  // As `DirectionOf` works it out to the last bit, without its two calls.
  const float cos = std::cos(headingDegrees * kRadiansPerDegree);
  const float sin = std::sin(headingDegrees * kRadiansPerDegree);
  // The terms of a turned (0, 1) that are zeros stay, as they keep the sign of a zero.
  return {cos * 0.f + -sin, sin * 0.f + cos};
}

void ParticleLayer::Settle() {
  // Layers copied from a base arrive with that effect's settled values, which no longer fit once
  // scaled, so everything starts afresh.
  settled = {};
  Settled& s = settled;
  for (auto [to, from] : {std::pair{&s.life, life},
                          {&s.heading, heading},
                          {&s.orbit, orbit},
                          {&s.radius, radius},
                          {&s.speed, speed},
                          {&s.angle, angle},
                          {&s.spin, spin},
                          {&s.size, size}}) {
    *to = Rolled::Of(from);
  }
  // A place in a box of no size adds a zero to the offset, which leaves it as it is unless it is
  // a negative zero.
  s.scatters = box != Vec2(0) || std::signbit(at.x) || std::signbit(at.y);
  // With no orbit, its turn in any time is a zero, which leaves the heading as adding zero does.
  s.oneWay = !even && s.heading.fixed && s.orbit.fixed && s.orbit.low == 0;
  if (s.oneWay) s.outward = OutwardOf(s.heading.low + 0.f);
  s.onePicture = pictures.size() == 1;
  if (s.onePicture) s.natural = pictures.front().Size();
  s.oneRect = s.onePicture && s.size.fixed;
  // With one picture and one size, every particle shares this rectangle. For a size of 2, an
  // aspect of 1 and a picture of 100 by 50, the shape is 2 by 1, and a pivot in the middle puts it
  // from (-1, -0.5) to (1, 0.5).
  if (s.oneRect) {
    const float width = s.size.low;
    const Vec2 shape{width, width * aspect * s.natural.y / s.natural.x};
    s.rect = {-shape * pivot, shape * (1.f - pivot)};
  }
}

const ParticleEffect& ParticleEffect::Named(std::string_view name) {
  return AssetCache<ParticleEffect>::Get(name, [name] {
    // The name "fire/spark" means the row "spark" in effects/fire.json. Without a slash, `npos`
    // makes the first part the whole name and `npos + 1` wraps to 0, so "spark" means the row
    // "spark" in effects/spark.json.
    const std::size_t slash = name.rfind('/');
    const std::string path = fmt::format("effects/{}.json", name.substr(0, slash));
    const Document& family =
        AssetCache<Document>::Get(path, [&path] { return Document::LoadAsset(path); });
    return Read(name, family[name.substr(slash + 1)]);
  });
}

ParticleEffect ParticleEffect::Read(std::string_view name, const Document& row) {
  ParticleEffect effect;
  effect.name = name;
  effect.loop = row.Or("loop", false);
  for (const std::string& baseName : ReadSome<std::string>(row, "base", {})) {
    // Without this check, `Named` would ask for the effect that is still being read.
    row.Require(baseName != name, "an effect cannot be its own base");
    const ParticleEffect& base = Named(baseName);
    // One looping base makes the whole effect loop. The bases come before the row's own layers
    // because those are read with this flag.
    effect.loop |= base.loop;
    effect.layers.insert(effect.layers.end(), base.layers.begin(), base.layers.end());
  }
  const Colour tint = row.Or("tint", kWhite);
  // Only base layers are in the list at this point, so `scale` and `tint` leave the row's own
  // layers alone.
  for (ParticleLayer& layer : effect.layers) {
    layer.Scale(row.Or("scale", 1.f));
    for (Colour& colour : layer.colours) colour = colour * tint;
  }
  if (row.Has("layers")) {
    for (const Document& layer : row["layers"].Items()) {
      effect.layers.push_back(ParticleLayer::Read(layer, effect.loop));
    }
  }
  row.Require(!effect.layers.empty(), "an effect needs a layer");
  std::uint32_t lots = 0;
  for (ParticleLayer& layer : effect.layers) {
    // Keeps the longest life among the layers that trail.
    if (layer.trail) effect.trailSeconds = std::max(effect.trailSeconds, layer.life.high);
    layer.Settle();
    // The lots of a burst, and of a stream that ends, are drawn once, when the effect starts.
    Span& span = effect.spans.emplace_back();
    span.fromSeconds = layer.delay;
    span.untilSeconds = layer.EndSeconds(std::numeric_limits<float>::infinity());
    // Lots are numbered through the whole effect: after a burst of 10, the next layer starts at
    // lot 10.
    span.firstLot = lots;
    // Held layers keep no lots, so they do not move the numbering on.
    if (layer.IsHeld()) continue;
    span.isBurst = layer.count > 0 && layer.rate == 0;
    // A rate of 20 over 0.5 seconds keeps 11 lots: the 10 that fit and one more for the start. A
    // stream without end keeps none, and a long one stops at the cap.
    const int streamed = layer.rate > 0 && layer.duration < std::numeric_limits<float>::infinity()
                             ? std::min(static_cast<int>(layer.duration * layer.rate) + 1,
                                        ParticleLayer::kMostKeptLots)
                             : 0;
    span.keptLots = static_cast<std::uint32_t>(layer.count + streamed);
    lots += span.keptLots;
  }
  return effect;
}

// The effect lasts as long as its longest layer, given the moment at which it is stopped.
float ParticleEffect::EndSeconds(float stopSeconds) const {
  float seconds = 0;
  for (const ParticleLayer& layer : layers) {
    seconds = std::max(seconds, layer.EndSeconds(stopSeconds));
  }
  return seconds;
}

}  // namespace vantor
