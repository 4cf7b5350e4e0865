/*
 * Keeps the battle's wave number and the saved zone progress in step, and tells the rest of the
 * game when a wave is counted. NewWave does the counting; the other methods reset the number,
 * place it for the daily modes, or compare it with a zone's length.
 */
#include "battle/turns/wave_model.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {
namespace {

constexpr int kWavesPerRound = 5;
constexpr int kShortZoneWaves = 40;
constexpr int kLongZoneWaves = 60;

const Zone& CurrentZone() { return DataConstants::ZoneData().CurrentZone(); }

bool IsBossWave(const Zone& zone, int wave) {
  return (wave == zone.MaxWave / 2 && zone.BossCenter != EnemyDefine::None) ||
         (wave == zone.MaxWave && zone.BossEnd != EnemyDefine::None);
}

/// Counts a wave while the powerup is held, and sends the event on every fifth.
void CountRound(PowerupType powerup, int& waves, int event) {
  // Without the powerup the count is neither raised nor cleared, so it resumes where it stood.
  // With it, four waves only count, and the fifth sends the event and starts again from 0.
  if (!Level().ContainsPowerup(powerup) || ++waves < kWavesPerRound) return;
  waves = 0;
  Bus().Dispatch(event);
}

}  // namespace

void WaveModel::ResetWave() {
  *this = {};
  DataDynamic::ZoneData().Wave = 0;
}

void WaveModel::NewWave() {
  ZoneState& progress = DataDynamic::ZoneData();
  const Zone& zone = CurrentZone();
  // The model may go one past the end while the saved number may not. In a zone of 40, a saved 39
  // gives 40 and 40; the next call gives 41 and 40, and further calls stay there.
  wave = std::min(progress.Wave, zone.MaxWave) + 1;
  progress.Wave = std::min(wave, zone.MaxWave);

  if (Manager().ModeNormal()) {
    // In a zone of 40 with both bosses, the warnings come as waves 19 and 39 are counted.
    if (IsBossWave(zone, wave + 1)) Screens().uiGamePlay->ShowBossWarring();
    if (progress.Zone == progress.ZoneUnlocked) {
      // A replay starts from a low wave, so the maximum keeps it from lowering the record.
      progress.WaveReached = std::max(progress.WaveReached, progress.Wave);
    }
  }
  CountRound(PowerupType::P_7, round, EventKey::RoundEvent);
  CountRound(PowerupType::P_6, roundStrength, EventKey::RoundStrength);
  Bus().Dispatch(EventKey::EndWave);
  Bus().Dispatch(EventKey::NewWave);
}

void WaveModel::SetOutWave() {
  const int length = CurrentZone().MaxWave == kShortZoneWaves ? kShortZoneWaves : kLongZoneWaves;
  // Gives 19 for a zone of 40 and 29 for a longer one, so the next NewWave counts the middle wave.
  DataDynamic::ZoneData().Wave = wave = length / 2 - 1;
}

bool WaveModel::EndZone() const { return wave + 1 >= CurrentZone().MaxWave; }

int WaveModel::GetWave(int zone) const { return std::min(wave, GetMaxWave(zone)); }

int WaveModel::GetMaxWave(int zone) const { return DataConstants::ZoneData().GetMaxWave(zone); }

bool WaveModel::Is60WaveEndZone() const { return CurrentZone().MaxWave == kLongZoneWaves; }

int WaveModel::GetCurrentZone() const {
  return std::min(wave + 1, GetMaxWave(DataDynamic::ZoneData().Zone));
}

}  // namespace vantor
