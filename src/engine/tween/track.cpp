#include "engine/tween/track.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/time.h"

namespace vantor {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The frame reads a track's first line whatever it is, and only a change reads the second, for what
// it shows: a sequence whose first live part is not due, or is the only one due and plays on, reads
// nothing but its first.
static_assert(offsetof(Track, killed) < TrackMemory::kLine);
static_assert(offsetof(Track, subject) == TrackMemory::kLine);
static_assert(offsetof(Track, to) + sizeof(Track::Value) <= 2 * TrackMemory::kLine);
static_assert(sizeof(Track) == 4 * TrackMemory::kLine);
// A part begins long after it was made: of what its start reads, all that playing it does not read
// lies in the third line.
static_assert(offsetof(Track, relative) / TrackMemory::kLine == 2);
static_assert(offsetof(Track, read) / TrackMemory::kLine == 2);
#pragma GCC diagnostic pop

namespace {

/// The same as `Eased`, without the call for the straight line that most changes take.
float EasedQuickly(Ease ease, float t) {
  return ease == Ease::Linear && t > 0 && t < 1 ? t : Eased(ease, t);
}

}  // namespace

float Track::TotalSeconds() const {
  return delay + seconds * static_cast<float>(std::max(loops, 1));
}

Track::Extras& Track::More(Given what) {
  if (!extras) extras = std::make_unique<Extras>();
  given |= what;
  return *extras;
}

void Lifeline::EndTweens() const {
  // Each was started on a life that is no longer the present one.
  for (Track* track = tweens; track; track = track->earlierOfTarget) track->TargetGone();
}

Track::~Track() {
  // The others are taken off as the frame lets go of them, and all at once with the frame's list.
  if (!isPart || !target.Identity()) return;
  Track** link = &target.Identity()->tweens;
  while (*link && *link != this) link = &(*link)->earlierOfTarget;
  if (*link) *link = earlierOfTarget;
}

void Track::Complete() {
  // Its own callbacks come as it plays to the end; one that asks again would start it over, and
  // again from there without end.
  if (completing) return;
  completing = true;
  PlayTo(TotalSeconds());
  completing = false;
}

void Track::PlayOn(double time) {
  if (!begun) Begin();
  // Its start may have completed it.
  if (complete) return;

  // A loop of no length counts once a frame, or an endless one would never hand the frame back.
  const double loopsIn = seconds > 0 ? (time + kTimeSlackSeconds) / seconds : loopsDone + 1;
  const int mostLoops = loops == Tween::kForever ? std::numeric_limits<int>::max() : loops;
  const auto loopsDue = static_cast<int>(std::min<double>(loopsIn, mostLoops));

  while (loopsDone < loopsDue && IsAlive()) {
    ShowLoop(1);
    // Its updates or those of its parts may have completed it, which played the rest of its loops.
    if (complete) return;
    ++loopsDone;
    if ((given & kOnLoop) && IsAlive()) {
      Call(kOnLoop, &Extras::onLoop);
      if (complete) return;
    }
    if (loopsDone != loops && loopStyle == Loop::Restart && IsAlive()) {
      RewindParts();
      partsPosition = 0;
    }
  }
  if (!IsAlive()) return;

  if (loopsDone == loops) {
    complete = true;
    Call(kOnComplete, &Extras::onComplete);
  } else if (seconds > 0) {
    ShowLoop(static_cast<float>(std::max(0.0, time / seconds - loopsDone)));
  }
}

void Track::AddPart(float start, std::shared_ptr<Track> part) {
  // In order of start, so that a part reads its start value after the one before has ended.
  // Room for a usual sequence at once, and not a new block for each of its first few parts.
  constexpr std::size_t kFirstRoom = 8;
  if (parts.empty()) parts.reserve(kFirstRoom);
  const auto place = std::ranges::upper_bound(parts, start, {}, &Part::start);
  const auto index = static_cast<std::uint32_t>(place - parts.begin());
  parts.insert(place, {start, std::move(part)});
  hasParts = true;
  SetFirstLivePart(std::min(firstLivePart, index));
}

void Track::SetFirstLivePart(std::uint32_t index) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  // A sequence reads it each frame that it plays a part.
  static_assert(offsetof(Track, firstLivePart) < TrackMemory::kLine);
#pragma GCC diagnostic pop
  firstLivePart = index;
  const bool any = index < parts.size();
  livePart = any ? parts[index].track.get() : nullptr;
  liveStart = any ? parts[index].start : kNever;
  nextStart = index + 1 < parts.size() ? parts[index + 1].start : kNever;
}

void Track::Begin() {
  begun = true;
  Call(kOnStart, &Extras::onStart);
  if (read && IsAlive()) from = read(*this);
  if (relative) to += from;
}

[[gnu::always_inline]] inline bool Track::MovePartsTo(float position, bool alive) {
  bool quiet = false;
  if (position < partsPosition) {
    RewindParts(position);
  } else if (alive || IsAlive()) {
    quiet = theLongWay ? PlayPartsFrom(position, firstLivePart, true) : PlayPartsQuickly(position);
  }
  partsPosition = position;
  return quiet;
}

bool Track::PlayPartsFrom(float position, std::size_t first, bool quiet) {
  // A part that has ended or died, or is not yet due, would do nothing if played: none of them is
  // called, as a heavy battle plays thousands of sequences of several parts each every frame.
  for (std::size_t i = first; i < parts.size(); ++i) {
    const double time = position - parts[i].start;
    // In order of start, the parts after one that is not due are not due either, unless a delay
    // below zero brings one forward.
    if (time < -kTimeSlackSeconds && !(anyDelayBelowZero && AnyDelayBelowZero(i))) return quiet;
    Track& part = *parts[i].track;
    const double partTime = time - part.delay;
    if (partTime >= -kTimeSlackSeconds && part.IsActive()) {
      // One that only showed a value is still active, and has left this sequence as it was.
      if (part.PlayDue(partTime)) continue;
      quiet = false;
      // Its callbacks may have ended this sequence, or added a part at this place.
      if (!IsAlive()) return false;
    }
    if (i == firstLivePart && !parts[i].track->IsActive()) SetFirstLivePart(firstLivePart + 1);
  }
  return quiet;
}

[[gnu::always_inline]] inline bool Track::PlayPartsQuickly(float position) {
  // As `PlayPartsFrom` does from the first live part, which it keeps in mind with where it and the
  // next start: most often that part is not due, as a number holds still, or it alone is and only
  // shows a value.
  if (anyDelayBelowZero) return PlayPartsFrom(position, firstLivePart, true);
  const double time = position - liveStart;
  if (time < -kTimeSlackSeconds) return true;
  Track& part = *livePart;
  const double partTime = time - part.delay;
  if (position - nextStart >= -kTimeSlackSeconds || partTime < -kTimeSlackSeconds ||
      !part.IsActive()) {
    return PlayPartsFrom(position, firstLivePart, true);
  }
  // Its callbacks may move the first live part, as they may add parts before it.
  const std::size_t i = firstLivePart;
  if (part.PlayDue(partTime)) return true;
  // Then on as that loop would go, to the parts after it.
  if (!IsAlive()) return false;
  if (i == firstLivePart && !parts[i].track->IsActive()) SetFirstLivePart(firstLivePart + 1);
  return PlayPartsFrom(position, i + 1, false);
}

bool Track::ShowLoop(float fraction) {
  if (loopStyle == Loop::BackAndForth && loopsDone % 2 == 1) fraction = 1 - fraction;
  const float progress =
      (given & kCurve) ? extras->curve->At(fraction) : EasedQuickly(ease, fraction);
  // Functions that it was given may have done anything; setters do nothing else.
  bool quiet = !theLongWay;
  if (show) {
    show(*this, progress);
    quiet = quiet && !(given & kFunctions);
  }
  if (hasParts) quiet = MovePartsTo(std::clamp(progress, 0.f, 1.f) * seconds, quiet) && quiet;
  if ((given & kOnUpdate) && IsAlive()) {
    Call(kOnUpdate, &Extras::onUpdate);
    quiet = false;
  }
  return quiet;
}

bool Track::PlayPartsPlainly(float fraction) {
  if (loopStyle == Loop::BackAndForth && loopsDone % 2 == 1) fraction = 1 - fraction;
  const float progress = EasedQuickly(ease, fraction);
  return MovePartsTo(std::clamp(progress, 0.f, 1.f) * seconds, true);
}

bool Track::AnyDelayBelowZero(std::size_t firstPart) const {
  return std::any_of(parts.begin() + static_cast<std::ptrdiff_t>(firstPart), parts.end(),
                     [](const Part& part) { return part.track->delay < 0; });
}

void Track::RewindParts(float position) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    part->track->RewindTo(position - part->start);
  }
  SetFirstLivePart(0);
}

void Track::RewindParts() {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->RewindTo(-1);
  SetFirstLivePart(0);
}

void Track::RewindTo(double time) {
  if (!begun || !IsAlive() || time >= TotalSeconds()) return;
  const double loopsIn = seconds > 0 ? std::max(0.0, time - delay) / seconds : 0;
  complete = false;
  loopsDone = static_cast<int>(loopsIn);
  ShowLoop(static_cast<float>(loopsIn - loopsDone));
  if (time >= 0) return;
  RewindParts();
}

}  // namespace vantor
