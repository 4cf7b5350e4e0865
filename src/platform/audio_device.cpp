#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"

namespace vantor {
namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferSamples = 1024;
/// A sound cut off mid-wave clicks; this short a fade is heard as a plain stop.
constexpr int kStopFadeMilliseconds = 12;

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() { Mix_AllocateChannels(kChannelCount); }
  MixerDevice(const MixerDevice&) = delete;

  ~MixerDevice() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Playback Play(std::shared_ptr<const Samples> samples, float volume, bool loop) override {
    const Playback playback = ++lastPlayback;
    const int index = Mix_GroupAvailable(-1);
    // With every channel busy, one more sound would not be heard anyway.
    if (index < 0 || samples->empty()) return playback;

    Channel& channel = channels[index];
    channel.playback = playback;
    channel.samples = std::move(samples);
    // The mixer only reads a chunk's bytes, though its type does not say so.
    channel.chunk.abuf =
        reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(channel.samples->data()));
    channel.chunk.alen = static_cast<Uint32>(channel.samples->size() * sizeof(std::int16_t));
    channel.chunk.volume = MIX_MAX_VOLUME;
    SetVolume(playback, volume);
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    return playback;
  }

  void SetVolume(Playback playback, float volume) override {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    if (const int index = ChannelOf(playback); index >= 0) Mix_Volume(index, level);
  }

  void Stop(Playback playback) override {
    if (const int index = ChannelOf(playback); index >= 0) {
      // The channel is not handed out again until the fade is over, so its samples stay alive.
      Mix_FadeOutChannel(index, kStopFadeMilliseconds);
      channels[index].playback = 0;
    }
  }

  void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

 private:
  /// Keeps alive what the mixer's thread is reading.
  struct Channel {
    Playback playback = 0;
    std::shared_ptr<const Samples> samples;
    Mix_Chunk chunk{};
  };

  int ChannelOf(Playback playback) const {
    const auto found = std::ranges::find(channels, playback, &Channel::playback);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
  }

  std::array<Channel, kChannelCount> channels;
  Playback lastPlayback = 0;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Left to itself, ALSA prints a page of errors on a machine that has no sound card.
void HushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = SDL_LoadObject("libasound.so.2");
  void* setter = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setter) reinterpret_cast<int (*)(Handler)>(setter)(IgnoreAlsaError);
}

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No change of format is allowed, so that the samples can be played as they are.
    if (Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
      return std::make_shared<MixerDevice>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("No audio device; the game will be silent");
  return nullptr;
}

}  // namespace vantor
