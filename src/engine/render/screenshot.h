#pragma once

#include <filesystem>

#include "platform/graphics/bitmap.h"

namespace vantor {

enum class ShotSize { Full, Half };

/// Draws the running game without a window, 1080 x 1920 or half that each way. Throws
/// `std::runtime_error` if it cannot.
Bitmap TakeScreenshot(ShotSize size = ShotSize::Full);
/// The same, written as a PNG.
void SaveScreenshot(const std::filesystem::path& file, ShotSize size = ShotSize::Full);

}  // namespace vantor
