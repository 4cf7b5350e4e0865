#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"

namespace vantor {

class Random;
struct ParticleEffect;
struct ParticleLayer;

/// Plays an effect of `assets/effects` from its beginning each time it is enabled, in the world or
/// on a canvas, at the same size on the screen in both. Its tint colours every particle.
///
/// Each particle is worked out from the clock and a seed when it is drawn. So an effect that nobody
/// sees costs next to nothing, and lives exactly as long.
class alignas(64) Particles final : public Cloneable<Particles, Drawable> {
  static constexpr float kNever = std::numeric_limits<float>::infinity();

 public:
  /// Throws `BadDocument` for a bad or missing effect. An empty name shows nothing.
  explicit Particles(std::string_view effectName = {}, int order = 0);
  Particles(const Particles&) = default;
  ~Particles() override;
  /// A copy keeps its own clock.
  std::unique_ptr<Component> Clone() const override;

  std::string_view Effect() const;
  /// Plays another effect in place of this one.
  void SetEffect(std::string_view name);
  /// When off, it waits for `Play` after being enabled.
  void SetPlayOnEnable(bool on);

  /// Starts afresh. Call it also after jumping the node elsewhere, to leave no trail on the way.
  void Play();
  /// Emits no more, and lets what there is die away.
  void Stop();
  /// Removes everything at once.
  void Clear();
  /// Whether any particle is still to be seen or to come.
  bool IsAlive() const { return Seconds() < endSeconds; }
  /// How long it stays alive, as things stand, by the clock that the time scale drives.
  float SecondsLeft() const { return endSeconds - Seconds(); }
  /// Moves its clock on, as frames would.
  void Advance(float elapsedSeconds);

  /// Draws every particle the general way, through each of the painter's steps, which the quicker
  /// way must match to the last bit, and leaves every effect in the drawing and its frames called
  /// even while it shows nothing. For checking that it does.
  static void SetDrawnPlainly(bool on);
  /// Moves on the clocks of the effects that sleep while they show nothing, and wakes those that
  /// are due to change or to show again, in time for this frame's `Animate`. Once a frame, just
  /// before the frame's animations.
  static void MoveSleepersOn();

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Animate() override;
  void Draw(Painter& painter) override;

 private:
  struct Waypoint {
    float seconds;
    Vec2 position;
  };
  /// A list that keeps its first few in the drawable itself: a frame reads them for the layers
  /// that it draws, and there they cost no further trip to memory. Past that many, it keeps all of
  /// them on the heap.
  template <class T, std::size_t kNear>
  class Few {
   public:
    void clear() {
      count = 0;
      far.clear();
    }
    T& push_back(const T& value) {
      if (count < kNear) {
        near[count] = value;
      } else {
        if (count == kNear) far.assign(near.begin(), near.end());
        far.push_back(value);
      }
      ++count;
      return Items().back();
    }
    std::span<T> Items() { return {count <= kNear ? near.data() : far.data(), count}; }
    std::span<const T> Items() const { return {count <= kNear ? near.data() : far.data(), count}; }

   private:
    std::size_t count = 0;
    std::array<T, kNear> near{};
    std::vector<T> far;
  };
  /// What the particles of one frame have in common.
  struct Frame;

  /// Puts the painter in the effect's space.
  void Place(Frame& frame) const;
  void DrawLayer(Frame& frame, std::size_t layerIndex) const;
  /// Draws one particle that the crowd let through, from its own numbers past its lot.
  void DrawParticle(Frame& frame, const ParticleLayer& layer, Random& random, int index,
                    float bornSeconds) const;
  /// The same, step by step through the painter.
  void DrawParticlePlainly(Frame& frame, const ParticleLayer& layer, Random& random, int index,
                           float bornSeconds) const;
  /// Where the node was in the world at that time.
  Vec2 PositionAt(float then) const;
  /// The same as `Advance`, for a frame.
  void MoveClockOn(float elapsedSeconds);
  /// Until when the layer has particles to be seen.
  float LayerUntilSeconds(std::size_t i) const;
  /// Whether the layer has particles to be seen now, and the crowd does not thin them all away.
  bool LayerShows(std::size_t i, float share) const;
  /// Works out `showsAboveShare` and `layersChangeSeconds` for now.
  void LookAtLayers();
  /// The seed of a layer's particles, from the effect's.
  std::uint64_t LayerSeed(std::size_t index) const;
  float LowestLot(std::size_t layer) const {
    return layer < kNearLayers ? lowestLots[layer] : fartherLowestLots[layer - kNearLayers];
  }
  /// While it has nothing left to show, it is kept out of the drawing and its frames are passed
  /// over, so that a frame reads nothing of it, until it plays again.
  void Rest();
  void Wake();
  /// Keeps it out of the drawing, or lets it back in, as its looks allow.
  void KeepOutOfSight(bool out);
  /// Its clock, wherever it is kept.
  float Seconds() const { return sleeper == 0 ? seconds : SleepingSeconds(); }
  float SleepingSeconds() const;
  /// While it shows nothing, and only its clock or the crowd can change that, its clock is kept and
  /// moved on beside those of others like it, and its frames pass it over.
  void Sleep();
  /// Takes its clock back, and lets its frames call it again.
  void WakeFromSleep();
  void LeaveSleepers();

  // What a frame reads of every effect that it steps or draws comes first, in the drawable's
  // second cache line: the clock, and whether each layer is to be drawn at all.

  float seconds = 0;
  float endSeconds = 0;
  float stopSeconds = 0;
  const ParticleEffect* effect = nullptr;
  /// Which of its layers have particles to be seen stays as it is until then, by its clock.
  float layersChangeSeconds = -kNever;
  /// It has a layer to draw while the crowd's share is above this: the lowest of the lowest lots
  /// of its bursts with particles to be seen, below zero when another layer has them, and
  /// infinite when none has.
  float showsAboveShare = kNever;
  /// Whether it last took itself out of the drawing.
  std::uint32_t outOfSight : 1 = 0;
  /// Its place among the sleepers, from 1; 0 while it keeps its own clock, `seconds`.
  std::uint32_t sleeper : 31 = 0;
  /// The layers whose lowest lots are kept here. Nearly every effect has at most five.
  static constexpr std::size_t kNearLayers = 5;
  /// For each layer, the lowest lot in the crowd among the particles that it makes at once, or 1
  /// if it makes none; a burst is thinned away whole once the crowd's share is no more than that.
  /// From the last `Play`; those of any more layers are in `fartherLowestLots`.
  std::array<float, kNearLayers> lowestLots{};

  // What drawing reads of the layers that it draws follows: the seed, and the lots of a hit's
  // bursts in the next cache line.

  std::uint64_t seed = 0;
  bool playOnEnable = true;
  /// Each particle's lot in the crowd, from 0 to 1, for the first particles of each layer, where
  /// the effect's spans say.
  Few<float, 32> lots;
  std::vector<float> fartherLowestLots;
  /// The node's recent way, kept only for effects that leave a trail.
  std::vector<Waypoint> way;
};

/// Writes the places of the lots below `share`, counted from `first`, in order to `admitted`, which
/// has room for one for each lot; gives how many there are.
int AdmittedLots(std::span<const float> lots, float share, int first, int* admitted);

}  // namespace vantor
