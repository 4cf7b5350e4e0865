/*
 * Stores the music switch before announcing it, and passes a haptic tick to the platform's device
 * only while Vibrate is on.
 */
#include "data/records/data_setting.h"

#include "data/game_link.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {

void DataSetting::SetMusicState(bool on) {
  Music = on;
  AnnounceMusic(on);
}

void DataSetting::HapticTick() const {
  if (Vibrate) Engine::Current().GetPlatform().device->HapticTick();
}

}  // namespace vantor
