#include "engine/tween/tweens.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/time.h"
#include "engine/tween/track.h"

namespace vantor {

Tween Tweens::Start(Object& target, std::shared_ptr<Track> track) {
  track->target = ThisLife(target);
  track->targetIdentity = target.Identity();
  const auto& started = tracks.emplace_back(std::move(track));
  byTarget.emplace(target.Identity(), started.get());
  return Tween(started);
}

void Tweens::Advance() {
  const float scaled = Time::Delta();
  const float real = Time::RealDelta();
  for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
    Track& track = *tracks[i];
    if (track.paused || track.isPart) continue;
    track.elapsed += track.realTime ? real : scaled;
    Guarded([&track] { track.PlayTo(track.elapsed); });
  }
  Sweep();
}

void Tweens::Sweep() {
  std::erase_if(tracks, [this](const std::shared_ptr<Track>& track) {
    if (track->IsActive() && !track->isPart) return false;
    auto entry = byTarget.equal_range(track->targetIdentity).first;
    while (entry->second != track.get()) ++entry;
    byTarget.erase(entry);
    return true;
  });
}

void Tweens::ForAll(const std::function<void(Track&)>& visit) {
  for (const auto& track : tracks) {
    if (!track->isPart) visit(*track);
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
