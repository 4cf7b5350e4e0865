#pragma once

namespace vantor {

/// Counts a battle's waves, and keeps the zone progress in step.
struct WaveModel {
  /// The number that is shown and saved; at most one past the zone's last.
  int wave = 0;
  /// True from a Normal battle's set-up until the player's first turn.
  bool firstWave = true;
  /// A powerup strikes at the start of each turn, so its drops are collected before the shot.
  bool collectItemOnStart = false;
  /// Waves counted towards the next `RoundEvent` and the next `RoundStrength`.
  int round = 0;
  int roundStrength = 0;

  void ResetWave();
  /// Counts one wave, warns of a boss that is due on the next, and announces it.
  void NewWave();
  /// The daily modes start on the wave before the zone's middle.
  void SetOutWave();

  /// True from the wave before the zone's last.
  bool EndZone() const;
  /// The wave reached, as far as that zone goes.
  int GetWave(int zone) const;
  /// The wave to come, as far as the selected zone goes.
  int GetCurrentZone() const;
  int GetMaxWave(int zone) const;
  bool Is60WaveEndZone() const;
  /// A wave's number as the daily modes show it, counted from where they start.
  int DailyWave(int zoneWave) const { return zoneWave - (Is60WaveEndZone() ? 29 : 19); }
  /// Whether this wave brings a box.
  bool WaveBox() const { return wave % 5 == 0; }
};

}  // namespace vantor
