#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/track.h"

namespace vantor {

/// The engine's running tweens, played in the order in which they were made, so that of two that
/// drive one value the later wins.
class Tweens {
 public:
  Tweens() = default;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  /// Leaves no lifeline naming a track that goes with it.
  ~Tweens();

  /// Starts a track on the target's present life.
  Tween Start(Object& target, std::shared_ptr<Track> track);
  /// Plays each one frame on. Those made meanwhile wait for the next frame.
  void Advance();
  /// Tells the sweep of a track that a kill has ended, as it may have been played already.
  void Killed(const Track& track) {
    if (playing && !track.isPart) killedWhilePlaying.push_back({track.place, &track});
  }

  /// Visits every track but the parts of sequences. A visit may start tracks, which it passes over.
  void ForAll(const std::function<void(Track&)>& visit);
  /// Those of one target, its delayed calls aside. A visit may start, kill or join up tracks of any
  /// target; those it starts are not visited.
  void ForTarget(const Object& target, const std::function<void(Track&)>& visit);

 private:
  /// Lets go of the tracks that have ended, died or become parts. Of those that were played it
  /// reads only the ones noted in `ended`, so that thousands of running tracks are not read again.
  void Sweep(std::size_t played);
  /// Closes up both lists.
  void SqueezeHoles();
  /// Lets go of one track, leaving a hole in its place.
  void Drop(std::size_t index);
  /// Takes it off its target's list, if it is there.
  void Forget(Track& track);
  /// Whether the sweep lets it go.
  static bool IsOver(const Track& track) { return !track.IsActive() || track.isPart; }

  /// In the order in which they were made. An ended track leaves a hole, so that the tracks after
  /// it need not move each time one ends; the holes are squeezed out once they are many. The frame
  /// reads only this list, half as long as the one that holds them.
  std::vector<Track*> tracks;
  /// What holds each, in the same places.
  std::vector<std::shared_ptr<Track>> owners;
  std::size_t holes = 0;
  /// The most that it has held since it last handed back memory.
  std::size_t peak = 0;
  /// The next track that each visit by target under way will look at, the innermost last: a track
  /// taken off its target's list meanwhile moves the visit on past it.
  std::vector<Track*> visitsNext;
  /// Where they stand in `tracks`, in order.
  std::vector<std::uint32_t> ended;
  /// A track that a kill ended while the frame played them, and where it stood when it was played.
  struct Kill {
    std::uint32_t place;
    const Track* track;
  };
  /// Those that a kill ended after they may have been played this frame, found by their places.
  std::vector<Kill> killedWhilePlaying;
  bool playing = false;
};

}  // namespace vantor
