/*
 * Launches, quits and kills the whole game over a scripted line and checks which saved state the
 * next launch ends up with. The fixture holds the network and the device itself, so the service
 * keeps what earlier launches sent and a test can stall it or forge replies at any point. Restart
 * lets the game quit in the normal way, while Kill loses whatever changed since the last save.
 */
#include <gmock/gmock.h>

#include "data/data_dynamic.h"
#include "data/online/scripted_network.h"
#include "data/saving/data_manager.h"
#include "data/saving/stored_record.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/database.h"
#include "platform/device.h"
#include "playtest/game_fixture.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

using testing::ElementsAre;

constexpr char kLoadFailed[] = "could not be loaded";

/// The road from launch to the loaded game and back to the disk, over a line that can go wrong.
class StartUpTest : public GameFixture {
 protected:
  StartUpTest() {
    options.platform.network = network;
    options.platform.device = device;
    options.noTutorial = true;
    Allow("Could not load the player");
  }

  static int& Gems() { return DataDynamic::StoreData().Gem; }

  /// Plays until the player has that many gems, quits, and launches again.
  void RelaunchWithGems(int gems) {
    UntilLoaded();
    Gems() = gems;
    Restart();
    // Cleared before the new launch sends its first request, so that Names() lists that launch
    // alone.
    network->sent.clear();
  }

  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::shared_ptr<DesktopDevice> device = std::make_shared<DesktopDevice>("ann");
};

TEST_F(StartUpTest, RegistersOnceAndThenOnlyLoads) {
  UntilLoaded();
  ASSERT_THAT(network->Names(), ElementsAre("get-data", "submit"));
  EXPECT_EQ(EncodeForm(network->sent[0].form),
            "uid=ann&platform=android&package=com.vantor.game&version=" + Game::Version());
  EXPECT_EQ(EncodeForm(network->sent[1].form), "platform=android&uid=ann&package=com.vantor.game");

  RelaunchWithGems(77);
  UntilLoaded();
  EXPECT_THAT(network->Names(), ElementsAre("get-data"));
  EXPECT_EQ(Gems(), 77);
  EXPECT_TRUE(DataDynamic::DataSetting().Signed);
  EXPECT_FALSE(CanTap("Guest"));
}

TEST_F(StartUpTest, LeavingWhileLoadingSavesNothing) {
  RelaunchWithGems(77);
  network->stalled = true;
  Wait(1);
  // In a loaded game, losing the focus and quitting both save. Here the load is still held up, so
  // neither may post a save.
  Engine::Current().SetFocused(false);
  Restart();
  EXPECT_THAT(network->Names(), ElementsAre("get-data"));
}

TEST_F(StartUpTest, ASaveThatNeverArrivedWinsOverTheServersAndIsUploaded) {
  RelaunchWithGems(1);
  UntilLoaded();
  network->stalled = true;
  // The server has 1 gem by now. The save with 2 is stalled and stays on the disk, so the two
  // sides disagree at the next start.
  RelaunchWithGems(2);
  network->stalled = false;
  UntilLoaded();
  EXPECT_EQ(Gems(), 2);
  EXPECT_THAT(network->Names(), ElementsAre("get-data", "save-data"));

  // Another device has only the server to go by.
  const TemporaryDirectory elsewhere;
  options.game.dataDirectory = elsewhere.Path();
  Kill();
  UntilLoaded();
  EXPECT_EQ(Gems(), 2);
  // The folder is removed at the end of this body, before the fixture goes, so the game must quit
  // first.
  Quit();
}

TEST_F(StartUpTest, ACrashKeepsWhatWasThereAtTheLastCheckpoint) {
  const std::function<void()> checkpoints[] = {
      [] { Engine::Current().SetFocused(false); },
      [] { Engine::Current().SetPaused(true); },
      [] { Bus().Dispatch(EventKey::ReturnHome); },
  };
  for (const auto& checkpoint : checkpoints) {
    UntilLoaded();
    const int saved = ++Gems();
    checkpoint();
    Step();
    EXPECT_THAT(StoredRecord("DataPlayer").value_or(""),
                testing::HasSubstr(fmt::format("\"Gem\":{},", saved)));
    // No checkpoint follows this change, so the kill must lose it: with 5 saved, the game goes to
    // 6 and comes back with 5.
    ++Gems();
    Kill();
    UntilLoaded();
    EXPECT_EQ(Gems(), saved);
  }
}

// Were they two commits, a crash between them would leave a player's save that the outbox, which
// wins at the next start, knows nothing of.
TEST_F(StartUpTest, ThePlayersSaveAndItsOutboxCopyReachTheDiskTogether) {
  const TemporaryDirectory folder;
  options.game.dataDirectory = folder.Path();
  Kill();
  UntilLoaded();
  Allow("Could not save");
  network->stalled = true;
  // A second connection sees only what has been committed.
  Database disk(folder.Path() / "store.db");
  const auto onDisk = [&disk] {
    return disk.Run(
        "SELECT key, value FROM entries "
        "WHERE key = 'DataPlayer' OR key LIKE 'DataUnsent.%' ORDER BY key");
  };
  Gems() = 5;
  DataManager::Instance()->SaveAllData();
  const auto saved = onDisk();
  ASSERT_EQ(saved.size(), 2u);

  // Fails the outbox insert alone, so a player's record that stays unchanged shows that both
  // writes are undone together.
  disk.Run(
      "CREATE TRIGGER fault BEFORE INSERT ON entries WHEN NEW.key LIKE 'DataUnsent.%' "
      "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  Gems() = 9;
  DataManager::Instance()->SaveAllData();
  EXPECT_EQ(onDisk(), saved) << "the player's save landed without its outbox copy";

  disk.Run("DROP TRIGGER fault");
  DataManager::Instance()->SaveAllData();
  const auto caughtUp = onDisk();
  ASSERT_EQ(caughtUp.size(), 2u);
  // The query sorts by key, which puts DataPlayer first and the outbox copy second.
  EXPECT_NE(caughtUp[0], saved[0]);
  EXPECT_NE(caughtUp[1], saved[1]);
  Quit();
}

TEST_F(StartUpTest, ABadReplyOverwritesNothingAndEitherButtonTriesAgain) {
  RelaunchWithGems(77);
  network->forged = {{false, "down"}};
  Until(kLoadFailed);
  const std::string fresh = State();
  network->forged = {{true, "{}"},
                     {true, "<html>Sign in to the hotel's network</html>"},
                     {true, fresh.substr(0, fresh.size() / 2)}};
  // The first failure is already on screen. The first three taps use up the forged replies, and
  // the fourth reaches the service, which makes five requests in all.
  for (const char* button : {"Guest", "Sign in", "Guest", "Sign in"}) {
    Until(kLoadFailed);
    Wait(0.3f);
    EXPECT_EQ(State(), fresh);
    Tap(button);
  }
  UntilLoaded();
  EXPECT_EQ(Gems(), 77);
  EXPECT_THAT(network->Names(), testing::AllOf(testing::SizeIs(5), testing::Each("get-data")));
}

TEST_F(StartUpTest, AnUnconfirmedRegistrationCanBeRepeated) {
  // The first empty reply leads to a registration and the second leaves it unconfirmed. Neither
  // request reached the service, so after the tap both must go out again.
  network->forged = {{true, ""}, {true, ""}};
  Until(kLoadFailed);
  Tap("Guest");
  UntilLoaded();
  EXPECT_THAT(network->Names(), ElementsAre("get-data", "submit", "get-data", "submit"));
}

TEST_F(StartUpTest, ASilentServerIsGivenTenSeconds) {
  network->stalled = true;
  // The failure must show between 10.3 and 10.8 seconds, which leaves room for the time before the
  // request goes out.
  Wait(10.3f);
  EXPECT_FALSE(CanTap("Guest"));
  Until(kLoadFailed, 0.5f);
  network->stalled = false;
  Tap("Guest");
  UntilLoaded();
}

TEST_F(StartUpTest, AfterAFailedSignInThePlayerMayRetryOrBeAGuest) {
  device->services.signIn = false;
  Until("Choose how to play");
  Tap("Sign in");
  Wait(1);
  EXPECT_TRUE(network->sent.empty());
  Tap("Guest");
  UntilLoaded();
  EXPECT_FALSE(DataDynamic::DataSetting().GoogleSigned);
  EXPECT_EQ(DataDynamic::DataSetting().CurrentIDSigned, "ann");
}

TEST_F(StartUpTest, SignInStartsWhenTheNetworkReturns) {
  Wait(0.2f);
  SetNetwork(false);
  Until("NO INTERNET");
  // Longer than the ten seconds a silent server is given, so being offline must not end as a
  // failed load.
  Wait(12);
  Tap("Reconnect");
  Until("Reconnecting...");
  SetNetwork(true);
  UntilLoaded();
  EXPECT_FALSE(Sees("Reconnecting..."));
}

TEST_F(StartUpTest, TheNoInternetPopupOutlivesLoadingAndSurvivesAKillOfAllTweens) {
  UntilLoaded();
  for (const bool online : {false, true, false}) {
    SetNetwork(online);
    Wait(0.1f);
    // Comes 0.1 seconds after the change, when the popup may still be moving; it must end up fully
    // shown or hidden all the same.
    Tween::KillAll();
    Wait(0.3f);
    EXPECT_EQ(CanTap("Reconnect"), !online);
    EXPECT_EQ(Sees("NO INTERNET"), !online);
  }
}

}  // namespace
}  // namespace vantor
