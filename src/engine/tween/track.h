#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace vantor {

/// What a `Tween` handle names: a change of one value, a delayed call, or a sequence of tracks.
struct Track {
  /// Room for any value that is tweened: a number, a point or a colour.
  using Value = glm::vec4;

  struct Part {
    float start;
    std::shared_ptr<Track> track;
  };

  bool IsAlive() const { return !killed && target && (!owner || *owner); }
  bool IsActive() const { return !complete && IsAlive(); }
  /// From its start to its end, with the delay and every loop.
  float TotalSeconds() const;
  /// Plays on to that long after its start, with the callbacks on the way.
  void PlayTo(double time);
  /// Makes it a part of this sequence, starting that long after the sequence does.
  void AddPart(float start, std::shared_ptr<Track> part);

  Ref<Object> target;
  const Lifeline* targetIdentity = nullptr;
  std::optional<Ref<Object>> owner;

  /// Reads the start value; without it `from` is given.
  std::function<Value()> read;
  /// Shows the change at an eased fraction of its way; none for calls and sequences.
  std::function<void(const Track&, float progress)> show;
  Value from{};
  Value to{};
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  float seconds = 0;
  float delay = 0;
  /// Whether any track has ever been given a delay below zero. Until then a part that is not due
  /// means that none after it is due either.
  static inline bool anyDelayBelowZero = false;
  int loops = 1;
  Loop loopStyle = Loop::Restart;
  Ease ease = Ease::Default;
  std::optional<Curve> curve;
  bool relative = false;
  bool realTime = false;
  bool isDelayedCall = false;
  /// Driven by a sequence and not by the frame.
  bool isPart = false;

  Tween::Callback onStart;
  Tween::Callback onUpdate;
  Tween::Callback onLoop;
  Tween::Callback onComplete;

  double elapsed = 0;
  bool paused = false;
  bool killed = false;

 private:
  void Begin();
  /// Shows the given fraction of the present loop.
  void ShowLoop(float fraction);
  void MovePartsTo(float position);
  void PlayPartsTo(float position);
  bool AnyDelayBelowZero(std::size_t firstPart) const;
  /// Takes every part back to where it stood at that position, or before its start if none.
  void RewindParts(float position);
  void RewindParts();
  /// Steps back to an earlier time without callbacks, so that it can play again.
  void RewindTo(double time);

  int loopsDone = 0;
  float partsPosition = 0;
  /// The parts before it have ended or died; only a rewind brings an ended one back.
  std::size_t firstLivePart = 0;
  bool begun = false;
  bool complete = false;
};

}  // namespace vantor
