/*
 * Keeps one clip per name in the asset cache and makes its samples when they are first asked for:
 * at once for up to a second of sound, otherwise on another thread that later calls poll without
 * blocking.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/assets/asset_cache.h"
#include "engine/assets/document.h"
#include "engine/audio/synthesiser.h"

namespace vantor {
namespace {

/// Anything longer could make a frame late.
constexpr double kLongestMadeAtOnceSeconds = 1;

}  // namespace

AudioClip& AudioClip::Named(std::string_view name) {
  return AssetCache<AudioClip>::Get(name, [name] {
    return AudioClip(SoundRecipe::Read(Document::LoadAsset(fmt::format("sounds/{}.json", name))));
  });
}

std::shared_ptr<const Samples> AudioClip::SamplesIfReady() {
  if (samples) return samples;
  if (recipe.seconds <= kLongestMadeAtOnceSeconds) {
    samples = std::make_shared<const Samples>(Synthesise(recipe));
  } else if (!making.valid()) {
    making = std::async(std::launch::async, Synthesise, recipe);
  } else if (making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // `get` leaves `making` invalid again, so it is the stored samples that keep a later call from
    // starting over.
    samples = std::make_shared<const Samples>(making.get());
  }
  return samples;
}

}  // namespace vantor
