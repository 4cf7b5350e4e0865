#include "engine/tween/track.h"

#include <algorithm>
#include <limits>

#include "engine/time.h"

namespace vantor {

float Track::TotalSeconds() const {
  return delay + seconds * static_cast<float>(std::max(loops, 1));
}

void Track::PlayTo(double time) {
  time -= delay;
  if (time < -kTimeSlackSeconds || !IsActive()) return;
  if (!begun) Begin();

  // A loop of no length counts once a frame, or an endless one would never hand the frame back.
  const double loopsIn = seconds > 0 ? (time + kTimeSlackSeconds) / seconds : loopsDone + 1;
  const int mostLoops = loops == Tween::kForever ? std::numeric_limits<int>::max() : loops;
  const auto loopsDue = static_cast<int>(std::min<double>(loopsIn, mostLoops));

  while (loopsDone < loopsDue && IsAlive()) {
    ShowLoop(1);
    ++loopsDone;
    if (onLoop && IsAlive()) onLoop();
    if (loopsDone != loops && loopStyle == Loop::Restart && IsAlive()) {
      for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->RewindTo(-1);
      partsPosition = 0;
    }
  }
  if (!IsAlive()) return;

  if (loopsDone == loops) {
    complete = true;
    if (onComplete) onComplete();
  } else if (seconds > 0) {
    ShowLoop(static_cast<float>(std::max(0.0, time / seconds - loopsDone)));
  }
}

void Track::Begin() {
  begun = true;
  if (onStart) onStart();
  if (read && IsAlive()) from = read();
  if (relative) to += from;
}

void Track::ShowLoop(float fraction) {
  if (loopStyle == Loop::BackAndForth && loopsDone % 2 == 1) fraction = 1 - fraction;
  const float progress = curve ? curve->At(fraction) : Eased(ease, fraction);
  if (show) show(*this, progress);
  if (!parts.empty()) MovePartsTo(std::clamp(progress, 0.f, 1.f) * seconds);
  if (onUpdate && IsAlive()) onUpdate();
}

void Track::MovePartsTo(float position) {
  if (position < partsPosition) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      part->track->RewindTo(position - part->start);
    }
  } else {
    for (std::size_t i = 0; i < parts.size() && IsAlive(); ++i) {
      parts[i].track->PlayTo(position - parts[i].start);
    }
  }
  partsPosition = position;
}

void Track::RewindTo(double time) {
  if (!begun || !IsAlive() || time >= TotalSeconds()) return;
  const double loopsIn = seconds > 0 ? std::max(0.0, time - delay) / seconds : 0;
  complete = false;
  loopsDone = static_cast<int>(loopsIn);
  ShowLoop(static_cast<float>(loopsIn - loopsDone));
  if (time >= 0) return;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->track->RewindTo(-1);
}

}  // namespace vantor
