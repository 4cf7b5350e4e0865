#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vantor {

inline constexpr int kSamplesPerSecond = 44100;

/// A sound as the speaker wants it: one channel at `kSamplesPerSecond`.
using Samples = std::vector<std::int16_t>;

/// The speaker, which mixes any number of sounds. Volumes are from 0 to 1.
class AudioDevice {
 public:
  /// One sounding of some samples. Once it has ended, its number is harmless and never reused.
  using Playback = std::uint64_t;

  virtual ~AudioDevice() = default;

  virtual Playback Play(std::shared_ptr<const Samples> samples, float volume, bool loop) = 0;
  virtual void SetVolume(Playback playback, float volume) = 0;
  virtual void Stop(Playback playback) = 0;
  /// Holds every sound where it is, as when the app goes into the background.
  virtual void SetPaused(bool paused) = 0;
};

/// The machine's default speaker, or none if it has none.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace vantor
