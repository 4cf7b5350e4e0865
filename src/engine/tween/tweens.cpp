#include "engine/tween/tweens.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/time.h"
#include "engine/tween/track.h"

namespace vantor {

Tween Tweens::Start(Object& target, std::shared_ptr<Track> track) {
  track->target = ThisLife(target);
  track->targetIdentity = target.Identity();
  track->place = static_cast<std::uint32_t>(tracks.size());
  const auto& started = tracks.emplace_back(std::move(track));
  byTarget.emplace(target.Identity(), started.get());
  return Tween(started);
}

void Tweens::Advance() {
  // Long enough for the memory to answer, and short enough for what it brings to stay.
  constexpr std::size_t kPlacesPerStep = 2;
  const float scaled = Time::Delta();
  const float real = Time::RealDelta();
  const std::size_t count = tracks.size();
  ended.clear();
  killedWhilePlaying.clear();
  playing = true;
  for (std::size_t i = 0; i < count; ++i) {
    // The tracks lie all over the heap, and each points on to more: some places ahead, each is
    // asked for a step further, so that the memory has come by the time it is played.
    for (int step = 0; step < Track::kForesightSteps; ++step) {
      const auto ahead =
          i + kPlacesPerStep * static_cast<std::size_t>(Track::kForesightSteps - step);
      if (ahead < count && tracks[ahead]) tracks[ahead]->Foresee(step);
    }
    if (!tracks[i]) continue;
    Track& track = *tracks[i];
    // Written only after a squeeze has moved it, so that the line it lies on stays clean.
    if (track.place != i) track.place = static_cast<std::uint32_t>(i);
    if (!track.paused && !track.isPart) {
      track.elapsed += track.realTime ? real : scaled;
      Guarded([&track] { track.PlayTo(track.elapsed); });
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
  for (const std::uint32_t index : ended) Drop(index);
  // Found by their places, without reading the tracks that still run. One killed before it was
  // played this frame may name where it stood before the last squeeze; it is noted in `ended` as
  // it is played instead.
  for (const Kill& kill : killedWhilePlaying) {
    if (kill.place < played && tracks[kill.place].get() == kill.track) Drop(kill.place);
  }
  for (std::size_t i = played; i < tracks.size(); ++i) {
    if (tracks[i] && IsOver(*tracks[i])) Drop(i);
  }
  if (holes * kPlacesPerHole > tracks.size()) {
    std::erase(tracks, nullptr);
    holes = 0;
  }
}

void Tweens::Drop(std::size_t index) {
  // A track that was killed after it ended as it played is noted twice.
  if (!tracks[index]) return;
  // Taken out of its place first, as letting go of its callbacks may start other tweens.
  const std::shared_ptr<Track> track = std::move(tracks[index]);
  ++holes;
  if (!track->isPart) Forget(*track);
}

void Tweens::Forget(const Track& track) {
  const auto [first, last] = byTarget.equal_range(track.targetIdentity);
  const auto entry =
      std::find_if(first, last, [&track](const auto& it) { return it.second == &track; });
  if (entry != last) byTarget.erase(entry);
}

void Tweens::ForAll(const std::function<void(Track&)>& visit) {
  // By place, as a visit may start tracks and so move the list; those it starts are not visited.
  // Only a sweep lets go of tracks or squeezes out holes, and none runs during a visit.
  for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
    Track* track = tracks[i].get();
    if (track && !track->isPart) visit(*track);
  }
}

void Tweens::ForTarget(const Object& target, const std::function<void(Track&)>& visit) {
  const auto [first, last] = byTarget.equal_range(target.Identity());
  for (auto entry = first; entry != last; ++entry) {
    Track& track = *entry->second;
    if (!track.isPart && !track.isDelayedCall) visit(track);
  }
}

}  // namespace vantor
