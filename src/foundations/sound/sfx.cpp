/*
 * Plays one sound through the audio source on its node, muted according to the player's settings.
 * A looping sound then follows the music event, while any other returns to its pool after its
 * clip's length. `SetAudio` must come before `PlaySound`, which relies on the row it stores.
 */
#include "foundations/sound/sfx.h"

#include "data/data_dynamic.h"
#include "engine/audio/audio_source.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {

Sfx& Sfx::AddTo(Node& node) {
  auto& source = node.Add<AudioSource>();
  auto& sfx = node.Add<Sfx>();
  sfx.source = source;
  return sfx;
}

void Sfx::SetAudio(const SfxContent& row) {
  content = row;
  source->SetClip(row.Clip);
  source->SetLoop(row.Loop);
  source->SetVolume(row.Volume);
}

void Sfx::PlaySound() {
  const auto& settings = DataDynamic::DataSetting();
  source->SetMuted(!(content.Sfx ? settings.Sound : settings.Music));
  source->Play();
  if (content.Loop) {
    Bus().AddListener(*this, &Sfx::Mute);
  } else {
    Run(ReturnWhenOver());
  }
}

Routine Sfx::ReturnWhenOver() {
  co_await RealSeconds(source->ClipLength());
  ReturnToPool();
}

void Sfx::PlayThrottled() {
  // Set before the throttle check, so even a refused call updates the mute.
  source->SetMuted(!DataDynamic::DataSetting().Sound);
  if (Time::RealNow() < blockedUntil) return;
  // A clip of 0.8 s refuses repeats for 0.4 s.
  blockedUntil = Time::RealNow() + source->ClipLength() / 2;
  source->PlayOneShot();
}

void Sfx::OnEnable() {
  if (!music) return;
  Bus().AddListener(*this, &Sfx::Mute);
  source->SetMuted(true);
  source->Play();
}

void Sfx::OnDisable() { Bus().RemoveListener(*this, &Sfx::Mute); }

void Sfx::Mute(const EventKey::EventMusic& event) { source->SetMuted(!event.State); }

}  // namespace vantor
