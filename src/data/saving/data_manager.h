#pragma once

#include "data/forms/data_factory.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

/// Owns the life of the player's state: it ends the start-up, and from then on saves whenever the
/// player may be about to leave or has just paid for or won something.
class DataManager final : public SingletonBindAlive<DataManager> {
 public:
  /// The cue to credit whatever has been paid for and is still waiting for its animation.
  Signal<> aboutToSave;

  /// False until loading has finished, so that a new player's state never overwrites a real save.
  bool CanSaveData() const { return canSaveData; }
  /// Converts the live state to and from its compact text.
  DataFactory& Factory() { return factory; }

  /// Replaces the live state with a new player's.
  void CheckDataDefault();
  /// Writes the state to the local store and has it uploaded. It is safe when this returns.
  void SaveAllData();
  /// The end of loading: enables saving and hands over to the home screen or the first battle.
  void ResetWave();

  void LateUpdate() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { SaveAllData(); }

 private:
  void OnAwake() override;

  DataFactory factory;
  bool canSaveData = false;
  bool saveDue = false;
};

}  // namespace vantor
