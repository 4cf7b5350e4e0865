#pragma once

#include "foundations/events/event_key.h"
#include "foundations/pools/pooled_object.h"
#include "foundations/sound/sound_container.h"

namespace vantor {

class AudioSource;

/// One sound object: a pooled voice, an element's hit sound or the music.
class Sfx final : public PooledObject {
 public:
  static Sfx& AddTo(Node& node);

  void SetAudio(const SfxContent& row);
  const SfxContent& Row() const { return content; }
  const AudioSource& Source() const { return *source; }

  /// Plays it, muted if its switch is off now. A loop goes on following the Music switch; anything
  /// else returns to its pool when it ends.
  void PlaySound();
  /// Plays it over its earlier starts, at most once in half the clip's length.
  void PlayThrottled();
  /// Makes it loop from the moment it is enabled, silent until it hears that music is on.
  void MakeMusic() { music = true; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Mute(const EventKey::EventMusic& event);
  Routine ReturnWhenOver();

  Ref<AudioSource> source;
  SfxContent content;
  bool music = false;
  double blockedUntil = 0;
};

}  // namespace vantor
