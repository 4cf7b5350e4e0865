#pragma once

#include <string>

namespace vantor {

/// Puts a compact save on the running game's server, under this device's id.
void PlantSave(const std::string& compactSave);

/// Marks every tutorial complete while the game is still loading, whatever its save said.
void SkipTutorialsWhileLoading();

/// Whether the running game has finished loading.
bool HasLoaded();

/// The running game's live state, as a compact save.
std::string CompactState();

}  // namespace vantor
