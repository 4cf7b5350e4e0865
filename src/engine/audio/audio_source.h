#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vantor {

class AudioClip;

/// The length of the sound of that name, whether or not there is a speaker.
float SoundSeconds(std::string_view name);

/// Plays sounds of `assets/sounds`, and falls silent when it is disabled. It behaves the same with
/// no speaker.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string_view clipName) { SetClip(clipName); }

  const std::string& Clip() const { return clipName; }
  /// What the next play plays; an empty name is nothing.
  void SetClip(std::string_view name);
  /// In seconds; 0 without a clip.
  float ClipLength() const;

  bool IsLooping() const { return loop; }
  /// Takes effect at the next `Play`.
  void SetLoop(bool on) { loop = on; }
  float Volume() const { return volume; }
  /// From 0 to 1. Like muting, it also reaches what is already playing.
  void SetVolume(float value);
  bool IsMuted() const { return muted; }
  void SetMuted(bool on);

  /// Plays the clip from its beginning, in place of whatever was playing.
  void Play();
  /// Plays the clip once, over whatever is playing.
  void PlayOneShot();
  void Stop();
  bool IsPlaying() const;

  void LateUpdate() override;
  void OnDisable() override { Stop(); }
  void OnAppPause(bool paused) override;

 private:
  struct Sounding {
    AudioClip* clip;
    bool loop;
    double endsAt;
    /// The speaker's number for it; 0 while its samples are still being made.
    std::uint64_t playback = 0;
  };

  void Begin(bool looping);
  void HandToSpeaker();
  void ApplyVolume();
  float HeardVolume() const { return muted ? 0 : volume; }

  std::string clipName;
  AudioClip* clip = nullptr;
  std::vector<Sounding> soundings;
  float volume = 1;
  bool loop = false;
  bool muted = false;
};

}  // namespace vantor
