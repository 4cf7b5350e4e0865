#pragma once

namespace vantor {

/// How far the player has come in the campaign.
struct ZoneState {
  int ZoneUnlocked = 0;
  int Zone = 0;         ///< The zone being played or selected.
  int WaveReached = 0;  ///< The best wave of the highest unlocked zone.
  int Wave = 0;         ///< The wave of the battle in progress.
  int CurrentExp = 0;

  /// Moves on after a won zone; winning the highest one unlocks the next and what comes with it.
  void AddZone();
  /// Jumps the campaign to a zone, as if every earlier one were won.
  void SetZone(int zone);
  /// Selects a zone, as far as it is unlocked.
  void SetCurrentZone(int zone);
  void ResetWave() { Wave = CurrentExp = 0; }
  void SetWaveStart(int wave) { Wave = wave; }

  /// How many zones the zone list shows.
  int GetZoneOnUi() const;
  bool ZoneTutorial() const { return Zone == 1; }
  bool PlayerCanMove() const { return Zone > 3; }
};

}  // namespace vantor
