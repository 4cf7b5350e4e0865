#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time.h"
#include "engine/tween/track_memory.h"
#include "engine/tween/tween.h"

namespace vantor {

/// What a `Tween` handle names: a change of one value, a delayed call, or a sequence of tracks.
/// A heavy battle keeps thousands of them and plays each every frame, so what most of them never
/// use lives apart in `Extras`, and a change reads and shows its value through plain functions. It
/// starts on a cache line, so that the fields it reads every frame share as few as they can.
struct alignas(64) Track {
  /// Room for any value that is tweened: a number, a point or a colour.
  using Value = glm::vec4;
  /// Reads the start value of the change.
  using Read = Value (*)(const Track&);
  /// Shows the change at an eased fraction of its way.
  using Show = void (*)(const Track&, float progress);

  struct Part {
    float start;
    std::shared_ptr<Track> track;
  };
  using Parts = std::vector<Part, TrackAllocator<Part>>;

  /// The settings and callbacks that few tracks are given.
  struct Extras {
    std::optional<Ref<Object>> owner;
    std::optional<Curve> curve;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onLoop;
    Tween::Callback onComplete;
    /// For a change given as functions, which `read` and `show` then call.
    std::function<Value()> read;
    std::function<void(const Track&, float progress)> show;

    static void* operator new(std::size_t bytes) { return TrackMemory::Take(bytes); }
    static void operator delete(void* block, std::size_t bytes) { TrackMemory::Give(block, bytes); }
  };

  /// Which of the extras it was given, so that a playing track need not look at them.
  enum Given : std::uint8_t {
    kOwner = 1,
    kCurve = 2,
    kOnStart = 4,
    kOnUpdate = 8,
    kOnLoop = 16,
    kOnComplete = 32,
    kFunctions = 64,
  };

  /// A new track, in the memory that tweens keep.
  static std::shared_ptr<Track> Make() {
    return std::allocate_shared<Track>(TrackAllocator<Track>{});
  }

  bool IsAlive() const { return !killed && target && (!(given & kOwner) || *extras->owner); }
  bool IsActive() const { return !complete && IsAlive(); }
  /// From its start to its end, with the delay and every loop.
  float TotalSeconds() const;
  /// Plays on to that long after its start, with the callbacks on the way. Says whether it only
  /// showed values between its ends, as `PlayDue` does.
  bool PlayTo(double time) {
    time -= delay;
    if (time < -kTimeSlackSeconds || !IsActive()) return false;
    return PlayDue(time);
  }
  /// Makes it a part of this sequence, starting that long after the sequence does.
  void AddPart(float start, std::shared_ptr<Track> part);
  // Asking the memory for what playing it will read, so that it is at hand when it is played. Each
  // can name only what the one before has brought: first the track itself, then its target and
  // what it changes, or its first live part's place; then the same two of that part.

  void ForeseeSelf() const {
    for (std::size_t line = 0; line < sizeof(Track); line += TrackMemory::kLine) {
      __builtin_prefetch(reinterpret_cast<const char*>(this) + line);
    }
  }
  void ForeseeReads() const {
    // Without a use of the track that the compiler must keep, it drops these asks altogether.
    asm volatile("" : : "r"(this));
    __builtin_prefetch(target.Identity());
    if (hasParts) {
      __builtin_prefetch(parts.data() + firstLivePart);
    } else {
      // What it changes rarely starts on a cache line, and a node's place is in its second.
      __builtin_prefetch(subject);
      __builtin_prefetch(static_cast<const char*>(subject) + TrackMemory::kLine);
    }
  }
  /// The first part that has not ended, if it is a sequence that has one and the part starts
  /// within that many seconds of where the sequence stands. One that waits longer is not read.
  const Track* LivePartDueWithin(float seconds) const {
    if (!hasParts || firstLivePart >= parts.size()) return nullptr;
    const Part& part = parts[firstLivePart];
    return part.start <= partsPosition + seconds ? part.track.get() : nullptr;
  }
  /// Made on first use, to be given what it names.
  Extras& More(Given what);

  // What the frame reads of every track that it plays fills the first cache line, and what a change
  // shows or a sequence plays lies in the second: a heavy battle plays thousands of tracks a frame.

  Ref<Object> target;
  float seconds = 0;
  float delay = 0;
  double elapsed = 0;

 private:
  int loopsDone = 0;
  float partsPosition = 0;
  /// The parts before it have ended or died; only a rewind brings an ended one back.
  std::uint32_t firstLivePart = 0;

 public:
  /// Where it stood among the running tracks when it was last played or started.
  std::uint32_t place = 0;
  Ease ease = Ease::Default;
  Loop loopStyle = Loop::Restart;
  std::uint8_t given = 0;
  bool realTime = false;
  /// Driven by a sequence and not by the frame.
  bool isPart = false;
  bool paused = false;
  bool killed = false;

 private:
  bool begun : 1 = false;
  bool complete : 1 = false;
  bool hasParts : 1 = false;

 public:
  /// Shows the change at an eased fraction of its way; none for calls and sequences.
  Show show = nullptr;
  /// What the change writes to, as `read` and `show` know it: a node or a component.
  void* subject = nullptr;
  Value from{};
  Value to{};
  Parts parts;
  // Only the start of a loop or the end of one reads what follows.
  int loops = 1;
  bool relative = false;
  bool isDelayedCall = false;
  std::unique_ptr<Extras> extras;
  /// Reads the start value; none for changes that are given it, calls and sequences.
  Read read = nullptr;
  /// For a number of a component, which `read` and `show` then call.
  Tween::ReadNumber readNumber = nullptr;
  Tween::WriteNumber writeNumber = nullptr;
  /// The track started on the same target before this one, among those that the frame plays:
  /// the target's lifeline holds the last started, and `Tweens` alone changes them.
  Track* earlierOfTarget = nullptr;
  float lastAppendedAt = 0;
  /// Whether any track has ever been given a delay below zero. Until then a part that is not due
  /// means that none after it is due either.
  static inline bool anyDelayBelowZero = false;
  /// Plays every track by its general path and checks all that it may have changed, as tests do
  /// that hold the quicker paths to it.
  static inline bool theLongWay = false;

 private:
  void Begin();
  /// Plays an active track on to that long after its delay, which has come. Says whether all it
  /// did was show values between the ends of a loop through setters rather than given functions:
  /// a node's, or a component's alpha or fill, which start, end and destroy nothing. Then it is
  /// still active, and every other track is as it was.
  bool PlayDue(double time) {
    // Most often it is part way through a loop that has begun, with no loop ended and nothing to
    // call but its updates: thousands are played so every frame.
    if (begun && seconds > 0 && (time + kTimeSlackSeconds) / seconds < loopsDone + 1.0) {
      const auto fraction = static_cast<float>(std::max(0.0, time / seconds - loopsDone));
      // And most of those are a change alone, or a sequence that changes nothing itself, with
      // neither a curve nor updates.
      if (!(given & (kCurve | kOnUpdate)) && !theLongWay) {
        if (!hasParts) {
          ShowPlainly(fraction);
          return !(given & kFunctions);
        }
        if (!show) return PlayPartsPlainly(fraction);
      }
      return ShowLoop(fraction);
    }
    PlayOn(time);
    return false;
  }
  /// Plays on to that long after its delay, as `PlayTo` does, the callbacks on the way included.
  void PlayOn(double time);
  /// Shows the given fraction of the present loop of a track that is alive. Says whether it only
  /// showed values, as `PlayDue` does.
  bool ShowLoop(float fraction);
  /// The same for a sequence that shows nothing itself, and has neither a curve nor updates.
  bool PlayPartsPlainly(float fraction);
  /// The same for a change with no parts, curve or updates.
  void ShowPlainly(float fraction) const {
    if (loopStyle == Loop::BackAndForth && loopsDone % 2 == 1) fraction = 1 - fraction;
    // The same as `Eased`, without the call for the straight line that most changes take.
    const float progress =
        ease == Ease::Linear && fraction > 0 && fraction < 1 ? fraction : Eased(ease, fraction);
    if (show) show(*this, progress);
  }
  /// Plays its parts on or back to that position; `alive` if it is known to be. Says whether they
  /// only showed values, as `PlayDue` does.
  bool MovePartsTo(float position, bool alive);
  bool PlayPartsTo(float position);
  bool AnyDelayBelowZero(std::size_t firstPart) const;
  /// Takes every part back to where it stood at that position, or before its start if none.
  void RewindParts(float position);
  void RewindParts();
  /// Steps back to an earlier time without callbacks, so that it can play again.
  void RewindTo(double time);
  /// Calls one of the extra callbacks, if it was given.
  void Call(Given what, Tween::Callback Extras::*callback) const {
    if ((given & what) && (*extras).*callback) ((*extras).*callback)();
  }
};

}  // namespace vantor
