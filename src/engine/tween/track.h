#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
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

  /// A track on the frame's list learns from its target's lifeline when the target goes, so that
  /// playing it need not read the lifeline.
  bool IsAlive() const { return !killed && TargetLives() && (!(given & kOwner) || *extras->owner); }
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
  /// Plays to its end with the callbacks, once: asked again meanwhile, from one of its own
  /// callbacks, it has nothing more to do.
  void Complete();
  /// Makes it a part of this sequence, starting that long after the sequence does.
  void AddPart(float start, std::shared_ptr<Track> part);
  /// Its target has gone, or its pool has taken the target back.
  void TargetGone() { targetGone = true; }
  /// The long way asks the target's lifeline, as a reference to it would, so that a test holds
  /// what the track has heard to what the lifeline says.
  bool TargetLives() const { return theLongWay ? static_cast<bool>(target) : !targetGone; }

  // Asking the memory for what playing it will read, so that it is at hand when it is played. Each
  // can name only what the one before has brought: first the track's first line, then what it
  // changes or its first live part; then what that part changes.

  void ForeseeSelf() const { __builtin_prefetch(this); }
  void ForeseeReads(float soon) const {
    // Without a use of the track that the compiler must keep, it drops these asks altogether.
    asm volatile("" : : "r"(this));
    if (const Track* part = LivePartDueWithin(soon)) {
      __builtin_prefetch(part);
      __builtin_prefetch(reinterpret_cast<const char*>(part) + TrackMemory::kLine);
    } else if (!hasParts) {
      __builtin_prefetch(reinterpret_cast<const char*>(this) + TrackMemory::kLine);
    }
  }
  void ForeseeSubject(float soon) const {
    const Track* changer = hasParts ? LivePartDueWithin(soon) : this;
    if (!changer || changer->hasParts) return;
    // What it changes rarely starts on a cache line, and a node's place is in its second.
    __builtin_prefetch(changer->subject);
    __builtin_prefetch(static_cast<const char*>(changer->subject) + TrackMemory::kLine);
  }
  /// The first part that has not ended, if it is a sequence that has one and the part starts
  /// within that many seconds of where the sequence stands. One that waits longer is not read.
  const Track* LivePartDueWithin(float seconds) const {
    return liveStart <= partsPosition + seconds ? livePart : nullptr;
  }
  /// Made on first use, to be given what it names.
  Extras& More(Given what);

  // What the frame reads of every track that it plays fills the first cache line: a sequence reads
  // no more of itself, and what a change shows lies in the second. A heavy battle plays thousands
  // of tracks a frame. The rest is read as tracks begin, end, loop or are made.

  double elapsed = 0;

 private:
  /// The first part that has not ended or died, and where it and the one after it start, or none
  /// and never: what playing the parts reads in most frames, without the list of them.
  Track* livePart = nullptr;

 public:
  /// Shows the change at an eased fraction of its way; none for calls and sequences.
  Show show = nullptr;
  float seconds = 0;
  float delay = 0;

 private:
  int loopsDone = 0;
  float partsPosition = 0;
  float liveStart = kNever;
  float nextStart = kNever;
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
  bool targetGone : 1 = false;
  bool completing : 1 = false;

 public:
  /// What the change writes to, as `read` and `show` know it: a node or a component.
  void* subject = nullptr;
  /// For a number of a component, which `read` and `show` then call.
  Tween::ReadNumber readNumber = nullptr;
  Tween::WriteNumber writeNumber = nullptr;
  Value from{};
  Value to{};
  int loops = 1;
  float lastAppendedAt = 0;

  /// Beside what `read` is, as both are read as it begins: in what the reference leaves free.
  [[no_unique_address]] Ref<Object> target;
  bool relative = false;
  Parts parts;
  std::unique_ptr<Extras> extras;
  /// Reads the start value; none for changes that are given it, calls and sequences.
  Read read = nullptr;

  /// The track started on the same target before this one: the target's lifeline holds the last
  /// started. A part stays there until it goes, so that its target's end reaches it too; `Tweens`
  /// alone changes them otherwise.
  Track* earlierOfTarget = nullptr;

 public:
  bool isDelayedCall = false;
  /// Whether any track has ever been given a delay below zero. Until then a part that is not due
  /// means that none after it is due either.
  static inline bool anyDelayBelowZero = false;

  /// While one lives, every track plays by its general path and checks all that it may have
  /// changed, as tests do that hold the quicker paths to it.
  class TheLongWay {
   public:
    TheLongWay() : before(std::exchange(theLongWay, true)) {}
    TheLongWay(const TheLongWay&) = delete;
    TheLongWay& operator=(const TheLongWay&) = delete;
    ~TheLongWay() { theLongWay = before; }

   private:
    bool before;
  };

  Track() = default;
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;
  /// A part leaves its target's list as it goes.
  ~Track();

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
  /// Plays every part due at that position from the given one on, as they come.
  bool PlayPartsFrom(float position, std::size_t first, bool quiet);
  /// The same from the first live part, reading the list of parts only where more than that part
  /// is due or it ends.
  bool PlayPartsQuickly(float position);
  /// Notes that the first live part is now this one, and reads what `livePart` keeps of it.
  void SetFirstLivePart(std::uint32_t index);
  bool AnyDelayBelowZero(std::size_t firstPart) const;
  /// Takes every part back to where it stood at that position, or before its start if none.
  void RewindParts(float position);
  void RewindParts();
  /// Steps back to an earlier time without callbacks, so that it can play again.
  void RewindTo(double time);
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  static inline bool theLongWay = false;

  /// Calls one of the extra callbacks, if it was given.
  void Call(Given what, Tween::Callback Extras::*callback) const {
    if ((given & what) && (*extras).*callback) ((*extras).*callback)();
  }
};

}  // namespace vantor
