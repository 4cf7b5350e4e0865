#include "data/saving/data_manager.h"

#include <utility>

#include "battle/developer_switches.h"
#include "battle/resume/rezone_container.h"
#include "data/data_dynamic.h"
#include "data/forms/full_form.h"
#include "data/saving/stored_record.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"

namespace vantor {
namespace {

constexpr std::string_view kPlayerKey = "DataPlayer";

/// A run has been paid for, its result has been credited, or its last loot has.
constexpr int kCheckpoints[] = {EventKey::Playing, EventKey::Win, EventKey::Loss,
                                EventKey::ReturnHome};

}  // namespace

void DataManager::OnAwake() {
  CheckDataDefault();
  // The save waits for the frame's end, by when every other listener has done its part.
  for (const int id : kCheckpoints) Bus().AddListener(id, *this, [this] { saveDue = true; });
}

void DataManager::CheckDataDefault() { DataDynamic::FillDataDefault(); }

void DataManager::SaveAllData() {
  if (!canSaveData) return;
  aboutToSave.Emit();
  // The outbox's copy goes in the same commit: each may keep the frame waiting for the disk.
  KeepRecord(kPlayerKey, ToFullJson(DataDynamic::GameData()));
  Bus().Dispatch(EventKey::EventPushData);
  SaveRecords();
}

void DataManager::ResetWave() {
  DataDynamic::ZoneData().ResetWave();
  DataDynamic::ZoneData().SetWaveStart(Switches().waveStart);
  canSaveData = true;
  Snapshot().Load();
  if (Switches().ResetBallToDefault) DataDynamic::BallData().ResetBallToDefault();
  DataDynamic::PacksData().SeasonPassDefault();
  UiHub::Instance()->Setup();
  Bus().Dispatch(EventKey::EventMusic{.State = DataDynamic::DataSetting().Music});
}

void DataManager::LateUpdate() {
  // A save made in the meantime does not settle it: the result screen saves before a win counts.
  if (std::exchange(saveDue, false)) SaveAllData();
}

void DataManager::OnAppFocus(bool focused) {
  if (focused) return;
  SaveAllData();
  Bus().Dispatch(EventKey::EventActiveHack);
}

void DataManager::OnAppPause(bool paused) {
  if (paused) SaveAllData();
  Time::SetScale(paused ? 0 : 1);
}

}  // namespace vantor
