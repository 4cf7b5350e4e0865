/*
 * Reaches into the running game to read its state or change it without playing: a save goes
 * through the game's network to its server, the rest through its data singletons. All of it needs
 * a game that is already running.
 */
#include "playtest/player_state.h"

#include "data/data_dynamic.h"
#include "data/forms/full_form.h"
#include "data/online/server_requests.h"
#include "data/saving/data_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "playtest/driver.h"

namespace vantor {

void PlantSave(const std::string& compactSave) {
  const Platform& platform = Engine::Current().GetPlatform();
  const ServerRequests requests{*platform.network, platform.device->Identifier(), Game::Version()};
  const auto request = requests.SaveData(compactSave);
  // Polls without a pause and without stepping the game, so the call blocks until the server has
  // answered.
  std::optional<Reply> reply;
  while (!reply) reply = request->Poll();
  if (!reply->ok) throw PlayFailure("the server did not take the save: " + reply->text);
}

void SkipTutorialsWhileLoading() {
  // Does nothing once loading is over, so it can be called again and again while the game starts.
  if (HasLoaded()) return;
  for (TutorialInfo& tutorial : DataDynamic::TutorialData().DataTutorials) {
    tutorial.Completed = true;
  }
}

bool HasLoaded() { return DataManager::Instance()->CanSaveData(); }

std::string CompactState() { return DataManager::Instance()->Factory().ConvertDataToSave(); }

std::string ReadableState() { return ToIndentedJson(DataDynamic::GameData()); }

void UnlockBall(std::string_view kind) {
  const std::optional<BallType> type = EnumFromName<BallType>(kind);
  // Refuses both a name outside the enum and a type that has no ball data. The order matters:
  // `type` may be read only once it is known to hold a value.
  if (!type || !DataDynamic::BallData().GetBall(*type)) {
    throw PlayFailure(fmt::format("{} is not a kind of ball, such as B_7", kind));
  }
  DataDynamic::BallData().UnLockBall(*type);
}

}  // namespace vantor
