#include "engine/tween/track.h"

#include <algorithm>
#include <limits>

#include "engine/time.h"

namespace vantor {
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

void Track::Foresee(int step) const {
  constexpr std::size_t kLine = TrackMemory::kLine;
  if (step == 0) {
    for (std::size_t line = 0; line < sizeof(Track); line += kLine) {
      __builtin_prefetch(reinterpret_cast<const char*>(this) + line);
    }
  } else if (step == 1) {
    __builtin_prefetch(target.Identity());
    if (hasParts) {
      __builtin_prefetch(parts.data() + firstLivePart);
    } else {
      // What it changes rarely starts on a cache line, and a node's place is in its second.
      __builtin_prefetch(subject);
      __builtin_prefetch(static_cast<const char*>(subject) + kLine);
    }
  } else if (hasParts && firstLivePart < parts.size()) {
    parts[firstLivePart].track->Foresee(step - 2);
  }
}

void Track::PlayOn(double time) {
  if (!begun) Begin();

  // A loop of no length counts once a frame, or an endless one would never hand the frame back.
  const double loopsIn = seconds > 0 ? (time + kTimeSlackSeconds) / seconds : loopsDone + 1;
  const int mostLoops = loops == Tween::kForever ? std::numeric_limits<int>::max() : loops;
  const auto loopsDue = static_cast<int>(std::min<double>(loopsIn, mostLoops));

  while (loopsDone < loopsDue && IsAlive()) {
    ShowLoop(1);
    ++loopsDone;
    if ((given & kOnLoop) && IsAlive()) Call(kOnLoop, &Extras::onLoop);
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
  firstLivePart = std::min(firstLivePart, index);
}

void Track::Begin() {
  begun = true;
  Call(kOnStart, &Extras::onStart);
  if (read && IsAlive()) from = read(*this);
  if (relative) to += from;
}

void Track::ShowLoop(float fraction) {
  if (loopStyle == Loop::BackAndForth && loopsDone % 2 == 1) fraction = 1 - fraction;
  const float progress =
      (given & kCurve) ? extras->curve->At(fraction) : EasedQuickly(ease, fraction);
  if (show) show(*this, progress);
  if (hasParts) MovePartsTo(std::clamp(progress, 0.f, 1.f) * seconds);
  if ((given & kOnUpdate) && IsAlive()) Call(kOnUpdate, &Extras::onUpdate);
}

void Track::MovePartsTo(float position) {
  if (position < partsPosition) {
    RewindParts(position);
  } else if (IsAlive()) {
    PlayPartsTo(position);
  }
  partsPosition = position;
}

void Track::PlayPartsTo(float position) {
  // A part that has ended or died, or is not yet due, would do nothing if played: none of them is
  // called, as a heavy battle plays thousands of sequences of several parts each every frame.
  for (std::size_t i = firstLivePart; i < parts.size(); ++i) {
    const double time = position - parts[i].start;
    // In order of start, the parts after one that is not due are not due either, unless a delay
    // below zero brings one forward.
    if (time < -kTimeSlackSeconds && !(anyDelayBelowZero && AnyDelayBelowZero(i))) return;
    Track& part = *parts[i].track;
    if (part.IsActive() && time - part.delay >= -kTimeSlackSeconds) {
      part.PlayTo(time);
      // Its callbacks may have ended this sequence, or added a part at this place.
      if (!IsAlive()) return;
    }
    if (i == firstLivePart && !parts[i].track->IsActive()) ++firstLivePart;
  }
}

bool Track::AnyDelayBelowZero(std::size_t firstPart) const {
  return std::any_of(parts.begin() + static_cast<std::ptrdiff_t>(firstPart), parts.end(),
                     [](const Part& part) { return part.track->delay < 0; });
}

void Track::RewindParts(float position) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    part->track->RewindTo(position - part->start);
  }
  firstLivePart = 0;
}

void Track::RewindParts() {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->RewindTo(-1);
  firstLivePart = 0;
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
