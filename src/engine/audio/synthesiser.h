#pragma once

#include "platform/audio_device.h"

namespace vantor {

struct SoundRecipe;

/// Makes the sound that a recipe describes. It touches nothing else, so any thread may call it.
Samples Synthesise(const SoundRecipe& recipe);

}  // namespace vantor
