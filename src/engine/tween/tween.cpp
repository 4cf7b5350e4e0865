/*
 * Builds and steers tweens through handles that hold a track only weakly. Each setter locks the
 * track, changes a field on it and returns the handle, so that calls chain. New tracks go to the
 * running `Tweens` service, which also finds them by target for the calls that act on many at
 * once. Sequences grow by inserting tracks as parts, with `seconds` and `lastAppendedAt` marking
 * where the next one goes.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/track.h"
#include "engine/tween/tweens.h"
#include "platform/log.h"

namespace vantor {
namespace {

Tweens& Running() { return Engine::Service<Tweens>(); }

void KillTrack(Track& track) {
  track.killed = true;
  Running().Killed(track);
}
void PauseTrack(Track& track) { track.paused = true; }
void PlayTrack(Track& track) { track.paused = false; }

}  // namespace

// The lock keeps the track in being while `change` runs; if the track has already gone, nothing
// happens and the chain goes on.
template <class Change>
Tween Tween::With(Change change) const {
  if (const auto held = track.lock()) change(*held);
  return *this;
}

// The callback hangs on the end of a loop and not on completion, so a call given three loops runs
// it three times, and `OnComplete` stays free.
Tween Tween::After(Object& owner, float seconds, Callback callback) {
  auto call = Track::Make();
  call->seconds = seconds;
  call->realTime = true;
  call->isDelayedCall = true;
  call->More(Track::kOnLoop).onLoop = std::move(callback);
  return Running().Start(owner, std::move(call));
}

// A sequence's eased progress sets where its parts stand, so any ease but a straight line would
// bend their timing.
Tween Tween::Sequence(Object& target) {
  return Running().Start(target, Track::Make()).Ease(vantor::Ease::Linear);
}

Tween Tween::Insert(float atSeconds, Tween part) const {
  return With([&](Track& sequence) {
    const auto added = part.track.lock();
    if (!added) return;
    // A sequence passes over its parts that have ended, which another could bring back.
    if (added->isPart || added.get() == &sequence) {
      Log::Error("A tween already in a sequence is not added to another, nor a sequence to itself");
      return;
    }
    // It stays on its target's list, which hears of the target's end, but only the sequence is
    // found by its target.
    added->isPart = true;
    // At 2 s, a part with a delay of 0.5 s and two loops of 1 s ends at 4.5 s: a sequence of 3 s
    // grows to that, one of 6 s stays. The part is measured here, so a delay or loops given to it
    // later do not lengthen the sequence.
    sequence.seconds = std::max(sequence.seconds, atSeconds + added->TotalSeconds());
    sequence.AddPart(atSeconds, added);
  });
}

Tween Tween::Append(Tween part) const {
  // The start is noted before `Insert` moves the end: 2 s appended to 3 s starts at 3, and a
  // `Join` after it starts at 3 too.
  return With([&](Track& sequence) { Insert(sequence.lastAppendedAt = sequence.seconds, part); });
}

Tween Tween::Join(Tween part) const {
  return With([&](Track& sequence) { Insert(sequence.lastAppendedAt, part); });
}

Tween Tween::AppendInterval(float seconds) const {
  // A `Join` after this starts with the gap, an `Append` after it.
  return With([&](Track& sequence) {
    sequence.lastAppendedAt = sequence.seconds;
    sequence.seconds += seconds;
  });
}

Tween Tween::AppendCallback(Callback callback) const {
  return With([&](Track& sequence) {
    if (sequence.target) Append(After(*sequence.target, 0, std::move(callback)));
  });
}

Tween Tween::Ease(vantor::Ease ease) const {
  return With([&](Track& t) { t.ease = ease; });
}

Tween Tween::Ease(Curve curve) const {
  // While a curve is set, `ShowLoop` reads it in place of the ease.
  return With([&](Track& t) { t.More(Track::kCurve).curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Track& t) {
    t.delay = seconds;
    Track::anyDelayBelowZero = Track::anyDelayBelowZero || seconds < 0;
  });
}

Tween Tween::Loops(int count, Loop style) const {
  return With([&](Track& t) {
    // Zero counts as one loop, and any negative count as endless.
    t.loops = count < 0 ? kForever : std::max(count, 1);
    t.loopStyle = style;
  });
}

Tween Tween::Relative() const {
  return With([](Track& t) { t.relative = true; });
}

Tween Tween::RealTime() const {
  return With([](Track& t) { t.realTime = true; });
}

Tween Tween::OwnedBy(Object& owner) const {
  return With([&](Track& t) { t.More(Track::kOwner).owner = ThisLife(owner); });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](Track& t) { t.More(Track::kOnStart).onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](Track& t) { t.More(Track::kOnUpdate).onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
  return With([&](Track& t) { t.More(Track::kOnLoop).onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](Track& t) { t.More(Track::kOnComplete).onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  // A paused track still counts as active.
  const auto held = track.lock();
  return held && held->IsActive();
}

void Tween::Kill() const { With(KillTrack); }
void Tween::Pause() const { With(PauseTrack); }
void Tween::Play() const { With(PlayTrack); }

void Tween::Complete() const {
  With([](Track& t) {
    if (t.loops != kForever) t.Complete();
  });
}

void Tween::KillOf(const Object& target) { Running().ForTarget(target, KillTrack); }
void Tween::PauseOf(const Object& target) { Running().ForTarget(target, PauseTrack); }
void Tween::PlayOf(const Object& target) { Running().ForTarget(target, PlayTrack); }

bool Tween::IsTweening(const Object& target) {
  bool any = false;
  Running().ForTarget(target, [&any](Track& track) { any = any || track.IsActive(); });
  return any;
}

void Tween::KillAll() { Running().ForAll(KillTrack); }
void Tween::PauseAll() { Running().ForAll(PauseTrack); }
void Tween::PlayAll() { Running().ForAll(PlayTrack); }

}  // namespace vantor
