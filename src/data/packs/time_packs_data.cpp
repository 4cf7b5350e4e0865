/*
 * Clears the taken packs and fixes the coin-scaling zone until the next reset.
 */
#include "data/packs/time_packs_data.h"

#include "data/data_dynamic.h"

namespace vantor {

void TimePacksData::ResetDaily() {
  ZoneInDay = DataDynamic::ZoneData().ZoneUnlocked;
  DailyPackData.fill(false);
}

}  // namespace vantor
