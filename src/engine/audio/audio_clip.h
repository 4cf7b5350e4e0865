#pragma once

#include <future>
#include <memory>
#include <string_view>

#include "engine/audio/sound_recipe.h"
#include "platform/audio_device.h"

namespace vantor {

/// A sound of `assets/sounds`. Its length is known from its recipe; its samples are made only when
/// a speaker wants them.
class AudioClip {
 public:
  /// The running engine's one clip of that name. Throws `BadDocument` for a bad or missing file.
  static AudioClip& Named(std::string_view name);

  explicit AudioClip(SoundRecipe recipe) : recipe(std::move(recipe)) {}

  const SoundRecipe& Recipe() const { return recipe; }
  float Seconds() const { return static_cast<float>(recipe.seconds); }
  /// A short sound is made at once. A long one is made on another thread, and is none until then.
  std::shared_ptr<const Samples> SamplesIfReady();

 private:
  SoundRecipe recipe;
  std::future<Samples> making;
  std::shared_ptr<const Samples> samples;
};

}  // namespace vantor
