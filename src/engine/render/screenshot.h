#pragma once

#include <filesystem>

namespace vantor {

enum class ShotSize { Full, Half };

/// Draws the running game without a window and writes a PNG, 1080 x 1920 or half that each way.
/// Throws `std::runtime_error` if it cannot.
void SaveScreenshot(const std::filesystem::path& file, ShotSize size = ShotSize::Full);

}  // namespace vantor
