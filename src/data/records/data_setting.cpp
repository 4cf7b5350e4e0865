#include "data/records/data_setting.h"

#include "data/game_link.h"

namespace vantor {

void DataSetting::SetMusicState(bool on) {
  Music = on;
  AnnounceMusic(on);
}

}  // namespace vantor
