#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// Puts a compact save on the running game's server, under this device's id.
void PlantSave(const std::string& compactSave);

/// Marks every tutorial complete while the game is still loading, whatever its save said.
void SkipTutorialsWhileLoading();

/// Whether the running game has finished loading.
bool HasLoaded();

/// The running game's live state, as a compact save.
std::string CompactState();
/// The same state under its fields' own names, indented for reading.
std::string ReadableState();

/// Unlocks a ball as a developer would, without a task counting it. Throws for an unknown kind.
void UnlockBall(std::string_view kind);

}  // namespace vantor
