#pragma once

#include <filesystem>
#include <string_view>

namespace vantor {

/// Writes labelled contact sheets of the pictures, of each rig in each clip and of the effects,
/// drawn by the game's own renderer, and a WAV of each sound: of those whose name contains
/// `filter`. It runs an engine of its own, and throws if an asset is bad or a file cannot be
/// written.
void WriteGallery(const std::filesystem::path& directory, std::string_view filter);

/// Writes a new sound table to `file`: one silent row for each kind of sound, named after it and
/// waiting for its clip, with the ball hits and the music of the game's own table.
void WriteFreshSoundTable(const std::filesystem::path& file);

}  // namespace vantor
