/*
 * Starts, tracks and stops the sounds of one component. Each play adds a sounding with an end time
 * on the real clock, and its samples go to the speaker at once if they are ready, or from a later
 * `LateUpdate` if not. Whether anything is playing is judged by those end times alone, so the
 * answer needs no speaker.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "platform/platform.h"

namespace vantor {
namespace {

AudioDevice* Speaker() { return Engine::Current().GetPlatform().audio.get(); }

}  // namespace

float SoundSeconds(std::string_view name) { return AudioClip::Named(name).Seconds(); }

void AudioSource::SetClip(std::string_view name) {
  clip = name.empty() ? nullptr : &AudioClip::Named(name);
  clipName = name;
}

float AudioSource::ClipLength() const { return clip ? clip->Seconds() : 0; }

void AudioSource::SetVolume(float value) {
  volume = value;
  ApplyVolume();
}

void AudioSource::SetMuted(bool on) {
  muted = on;
  ApplyVolume();
}

void AudioSource::Play() {
  Stop();
  Begin(loop);
}

void AudioSource::PlayOneShot() { Begin(false); }

void AudioSource::Stop() {
  for (const Sounding& sounding : soundings) {
    // Only a speaker gives out playback numbers, so with no speaker this call is not reached.
    if (sounding.playback) Speaker()->Stop(sounding.playback);
  }
  soundings.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(
      soundings, [](const Sounding& sounding) { return Time::RealNow() < sounding.endsAt; });
}

void AudioSource::LateUpdate() {
  std::erase_if(soundings,
                [](const Sounding& sounding) { return Time::RealNow() >= sounding.endsAt; });
  HandToSpeaker();
}

void AudioSource::OnAppPause(bool paused) {
  if (Speaker()) Speaker()->SetPaused(paused);
}

void AudioSource::Begin(bool looping) {
  if (!clip || !IsLive()) return;
  // A looping sounding never runs out by the clock, so it stays in the list until `Stop`.
  const double seconds = looping ? std::numeric_limits<double>::infinity() : clip->Seconds();
  soundings.push_back({clip, looping, Time::RealNow() + seconds});
  HandToSpeaker();
}

void AudioSource::HandToSpeaker() {
  if (!Speaker()) return;
  for (Sounding& sounding : soundings) {
    // Already handed over; playing it again on the next frame would double it.
    if (sounding.playback) continue;
    if (auto samples = sounding.clip->SamplesIfReady()) {
      sounding.playback = Speaker()->Play(std::move(samples), HeardVolume(), sounding.loop);
    }
  }
}

void AudioSource::ApplyVolume() {
  for (const Sounding& sounding : soundings) {
    if (sounding.playback) Speaker()->SetVolume(sounding.playback, HeardVolume());
  }
}

}  // namespace vantor
