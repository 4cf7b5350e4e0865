/*
 * Offers to resume the battle held in the snapshot, and opens only if the snapshot does not say to
 * ignore it. `Refresh` fills in the zone and the wave, and one answer then sets `loadRezone` for
 * the level.
 */
#include "battle/screens/dialogs/ui_rezone.h"

#include <fmt/format.h>
#include <algorithm>
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {

void UiRezone::Active() {
  if (!Snapshot().IgnoreRezone()) UiPopup::Active();
}

void UiRezone::Refresh() {
  // Arms both buttons again, as they share this flag.
  onSelected = false;
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  // In a zone of 20 waves, a stored 0 reads 1 and a stored 23 reads 20. `MaxWave` must be at least
  // 1, or the bounds of the clamp are out of order.
  const int wave = std::clamp(Snapshot().PlayerRezone.curWave, 1, zone.MaxWave);
  imgZone->SetPicture(zone.Info);
  txtZone->SetText(zone.ZoneName);
  txtWave->SetText(fmt::format("WAVE {}/{}", wave, zone.MaxWave));
}

void UiRezone::EventButtonPlay() {
  if (std::exchange(onSelected, true)) return;
  Level().loadRezone = true;
  Level().SetupInGame();
  Manager().mode = GameMode::Normal;
  Manager().SetState(GameState::StartPlaying);
}

void UiRezone::EventButtonClose() {
  if (std::exchange(onSelected, true)) return;
  Level().loadRezone = false;
  Snapshot().ResetData();
  Ui().Pop();
}

}  // namespace vantor
