#include "engine/tween/tweens.h"

#include <utility>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/time.h"
#include "engine/tween/track.h"

namespace vantor {

Tween Tweens::Start(Object& target, std::shared_ptr<Track> track) {
  track->target = ThisLife(target);
  track->place = static_cast<std::uint32_t>(tracks.size());
  // Last on its target's list, which a visit walks from the last started back.
  const Lifeline& identity = *target.Identity();
  track->earlierOfTarget = std::exchange(identity.tweens, track.get());
  tracks.push_back(track.get());
  return Tween(owners.emplace_back(std::move(track)));
}

Tweens::~Tweens() {
  // The lifelines may outlive the engine, held by what still names their objects. The parts of
  // sequences stay on their targets' lists, and sequences may be parts.
  const auto leave = [](const auto& self, const Track& track) -> void {
    if (const Lifeline* lifeline = track.target.Identity()) lifeline->tweens = nullptr;
    for (const Track::Part& part : track.parts) self(self, *part.track);
  };
  for (const Track* track : tracks) {
    if (track) leave(leave, *track);
  }
}

void Tweens::Advance() {
  // Long enough for the memory to answer, and short enough for what it brings to stay.
  constexpr std::size_t kPlacesPerStep = 2;
  const auto at = [this, count = tracks.size()](std::size_t ahead) -> const Track* {
    return ahead < count ? tracks[ahead] : nullptr;
  };
  const float scaled = Time::Delta();
  const float real = Time::RealDelta();
  // A part that a sequence reaches later than this is not asked for: a number holding still waits
  // for its last part for a good many frames.
  const float soon = 2 * std::max(scaled, real);
  const std::size_t count = tracks.size();
  ended.clear();
  killedWhilePlaying.clear();
  playing = true;
  for (std::size_t i = 0; i < count; ++i) {
    // The tracks lie all over the heap, and each points on to more: some places ahead, each is
    // asked for a step further, so that the memory has come by the time it is played.
    if (const Track* far = at(i + 3 * kPlacesPerStep)) far->ForeseeSelf();
    if (const Track* nearer = at(i + 2 * kPlacesPerStep)) nearer->ForeseeReads(soon);
    if (const Track* next = at(i + kPlacesPerStep)) next->ForeseeSubject(soon);
    if (!tracks[i]) continue;
    Track& track = *tracks[i];
    // Written only after a squeeze has moved it, so that the line it lies on stays clean.
    if (track.place != i) track.place = static_cast<std::uint32_t>(i);
    if (!track.paused && !track.isPart) {
      track.elapsed += track.realTime ? real : scaled;
      bool quiet = false;
      Guarded([&track, &quiet] { quiet = track.PlayTo(track.elapsed); });
      // One that only showed values between its ends is still active.
      if (quiet) continue;
    }
    // Noted while it is at hand; one that ends later in the frame goes at the next sweep.
    if (IsOver(track)) ended.push_back(static_cast<std::uint32_t>(i));
  }
  playing = false;
  Sweep(count);
}

void Tweens::Sweep(std::size_t played) {
  // Squeezing out the holes moves every track after the first one: it waits until more than one
  // place in this many is a hole, so that it costs little for each track that ends.
  constexpr std::size_t kPlacesPerHole = 4;
  peak = std::max(peak, tracks.size());
  for (const std::uint32_t index : ended) Drop(index);
  // Found by their places, without reading the tracks that still run. One killed before it was
  // played this frame may name where it stood before the last squeeze; it is noted in `ended` as
  // it is played instead.
  for (const Kill& kill : killedWhilePlaying) {
    if (kill.place < played && tracks[kill.place] == kill.track) Drop(kill.place);
  }
  for (std::size_t i = played; i < tracks.size(); ++i) {
    if (tracks[i] && IsOver(*tracks[i])) Drop(i);
  }
  if (holes * kPlacesPerHole > tracks.size()) {
    SqueezeHoles();
  }
  // Once a busy time is over, what it made and let go of goes back to the heap, and the list lets
  // go of its room: far fewer than at its busiest, and seldom, as squeezing so much costs a while.
  constexpr std::size_t kBusy = 1024;
  constexpr std::size_t kShrinkage = 8;
  if (peak >= kBusy && tracks.size() * kShrinkage < peak) {
    SqueezeHoles();
    tracks.shrink_to_fit();
    owners.shrink_to_fit();
    TrackMemory::Tidy();
    peak = tracks.size();
  }
}

void Tweens::SqueezeHoles() {
  std::erase(tracks, nullptr);
  std::erase(owners, nullptr);
  holes = 0;
}

void Tweens::Drop(std::size_t index) {
  // A track that was killed after it ended as it played is noted twice.
  if (!tracks[index]) return;
  // Taken out of its place first, as letting go of its callbacks may start other tweens.
  tracks[index] = nullptr;
  const std::shared_ptr<Track> track = std::move(owners[index]);
  ++holes;
  if (!track->isPart) Forget(*track);
}

void Tweens::Forget(Track& track) {
  for (Track*& next : visitsNext) {
    if (next == &track) next = track.earlierOfTarget;
  }
  // Most targets have one track or two, and the one that goes is most often the last started.
  Track** link = &track.target.Identity()->tweens;
  while (*link && *link != &track) link = &(*link)->earlierOfTarget;
  if (*link) *link = std::exchange(track.earlierOfTarget, nullptr);
}

void Tweens::ForAll(const std::function<void(Track&)>& visit) {
  // By place, as a visit may start tracks and so move the list; those it starts are not visited.
  // Only a sweep lets go of tracks or squeezes out holes, and none runs during a visit.
  for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
    Track* track = tracks[i];
    if (track && !track->isPart) visit(*track);
  }
}

void Tweens::ForTarget(const Object& target, const std::function<void(Track&)>& visit) {
  // Those it starts go before the first visited, one that a visit makes a part is passed over, and
  // one that goes as a visit lets go of something moves the walk on past it. Only a sweep frees
  // tracks.
  struct Walk {
    std::vector<Track*>& visits;
    ~Walk() { visits.pop_back(); }
  } walk{visitsNext};
  const std::size_t depth = visitsNext.size();
  visitsNext.push_back(target.Identity()->tweens);
  while (Track* track = visitsNext[depth]) {
    visitsNext[depth] = track->earlierOfTarget;
    if (!track->isPart && !track->isDelayedCall) visit(*track);
  }
}

}  // namespace vantor
