/*
 * Feeds the game damaged data and checks that it stays usable. Killed forks a child that saves
 * without end and reports through a pipe, kills it, and checks what the next start loads. Mutated
 * changes good texts in a few places and checks that a save, a battle snapshot or a server request
 * is either refused or leaves something that still works. The dice of the fixture are seeded, so a
 * seed makes the same choices again, though the exact moment of a kill still varies.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/endurance/endurance_fixture.h"
#include "battle/resume/rezone_container.h"
#include "data/data_constants.h"
#include "data/saving/data_manager.h"
#include "data/saving/stored_record.h"
#include "data/tables/zone_data.h"
#include "engine/assets/document.h"
#include "home/shell/ui_home.h"
#include "server/player_forms.h"
#include "server/save_service.h"

namespace vantor {
namespace {

/// A real process that saves without pause, and is killed at a chance moment.
class Killed : public Endurance {
 protected:
  // Parent and child share this directory, since the parent later loads what the child wrote.
  Killed() { options.game.dataDirectory = directory.Path(); }

  /// Each save holds its own number twice, and is reported once it has returned.
  [[noreturn]] void SaveForEver(int reports) {
    Boot();
    UntilLoaded();
    // Counts on from the loaded coins, so that each save has a number of its own and the coins
    // found later tell which save was read.
    for (int save = DataDynamic::StoreData().Coin + 1;; ++save) {
      DataDynamic::StoreData().Coin = DataDynamic::StoreData().Gem = save;
      DataManager::Instance()->SaveAllData();
      if (write(reports, &save, sizeof save) < 0) std::_Exit(1);
      // Two saves in three are followed by a wait and the third by none, so a kill can meet both
      // spaced and back-to-back saves.
      if (save % 3 != 0) Wait(0.05f);
    }
  }

  /// Returns the last save that it reported, or `before` if it reported none.
  int RunAndKill(int before) {
    int reports[2];
    if (pipe(reports) != 0) Fail("no pipe");
    const pid_t game = fork();
    if (game == 0) SaveForEver(reports[1]);
    // The parent must drop its copy of the write end. Otherwise the read loop below would block
    // for ever instead of meeting the end of the pipe once the child is dead.
    close(reports[1]);
    int last = before;
    // Most kills fall among the saves, and the rest during the start.
    if (dice.Chance(80)) std::ignore = read(reports[0], &last, sizeof last);
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 60'000)));
    kill(game, SIGKILL);
    // After this the child can write no more. The loop below empties the pipe, so `last` ends as
    // the newest number reported.
    waitpid(game, nullptr, 0);
    while (read(reports[0], &last, sizeof last) > 0) continue;
    close(reports[0]);
    return last;
  }

  TemporaryDirectory directory;
};

TEST_P(Killed, TheNextStartLoadsTheLastCompletedSave) {
  for (int kill = 0; kill < 5; ++kill) {
    const int before = DataDynamic::StoreData().Coin;
    // The parent's own game is closed first, so that the child is the only one saving while it
    // runs.
    Quit();
    const int reported = RunAndKill(before);
    Boot();
    UntilLoaded();
    const StoreData& wallet = DataDynamic::StoreData();
    // The kill may fall between a save and its report.
    ASSERT_THAT(wallet.Coin, testing::AnyOf(reported, reported + 1));
    // Both were set to one number before the save, so a difference would mean a mixture of two
    // saves.
    ASSERT_EQ(wallet.Gem, wallet.Coin);
  }
}

INSTANTIATE_TEST_SUITE_P(Endurance, Killed, Seeds(1, 40), testing::PrintToStringParamName());

/// A round is a hundred mutations of each kind of text that comes from outside the game.
class Mutated : public Endurance {
 protected:
  static constexpr int kTexts = 100;

  std::string Mutate(std::string text) {
    static constexpr std::array kOddValues{"-1",
                                           "0",
                                           "7",
                                           "23",
                                           "60",
                                           "9999",
                                           "2147483647",
                                           "-2147483648",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "1e30",
                                           "0.5",
                                           "null",
                                           "[]",
                                           "\"x\""};
    for (int changes = dice.Range(1, 4); changes > 0; --changes) {
      const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(text.size())));
      const std::size_t number = text.find_first_of("0123456789", at);
      // Kinds 0 to 2 erase a stretch, insert a byte or double a stretch. The others replace the
      // digits at or after the chosen place, so `"hp":70` may become `"hp":-1`, or `"hp":7-1` if
      // the place falls on the 0.
      const int kind = dice.Range(0, 10);
      if (kind == 0) text.erase(at, dice.Range(1, 200));
      if (kind == 1) text.insert(at, 1, static_cast<char>(dice.Range(0, 256)));
      if (kind == 2) text.insert(at, text.substr(at, dice.Range(1, 200)));
      // `number` was found before the edits above, so it is used only when none of them was made.
      // Without a digit after the place, this change does nothing.
      if (kind < 3 || number == text.npos) continue;
      text.replace(number, text.find_first_not_of("0123456789", number) - number,
                   dice.Pick(kOddValues));
    }
    return text;
  }
};

TEST_P(Mutated, ASaveIsLoadedWithinRangeOrChangesNothing) {
  GrowTo(dice.Range(1, 21));
  Screens().uiHome->Refresh();
  const std::string good = State();
  DataFactory& factory = DataManager::Instance()->Factory();
  for (int i = 0; i < kTexts; ++i) {
    const std::string before = State();
    const std::string text = Mutate(good);
    if (!factory.FillStringToData(text)) {
      // A refusal must come before anything is filled in, or half a save would remain.
      ASSERT_EQ(State(), before) << text;
      continue;
    }
    const ZoneState& progress = DataDynamic::ZoneData();
    ASSERT_GE(progress.Zone, 1) << text;
    ASSERT_LE(progress.ZoneUnlocked, DataConstants::ZoneData().ZoneLimit()) << text;
    Screens().uiHome->Refresh();
    Step();
    // What was accepted must also survive being written out and read again.
    ASSERT_TRUE(factory.FillStringToData(State())) << text;
  }
  // Accepted texts were loaded one over another. The state they leave must still take the game
  // through a start and into a battle.
  Restart();
  UntilLoaded();
  EnterBattle({.zone = DataDynamic::ZoneData().Zone});
  EXPECT_TRUE(ReachTurn());
}

TEST_P(Mutated, ASnapshotIsRefusedOrCanBePlayedOn) {
  GrowTo(5);
  StartBattle({.zone = 5});
  player.Play(7);
  ASSERT_TRUE(Manager().IsInBattle());
  const std::string good = Snapshot().ToJson();
  // `resumed` counts only the snapshots that can be read, since the others leave the test below
  // before the increment. Those counted 0, 5, 10 and so on are played.
  for (int i = 0, resumed = 0; i < kTexts; ++i) {
    const std::string text = Mutate(good);
    // A start is slow, so only some of those that pass are also played.
    if (!RezoneContainer::FromJson(text) || resumed++ % 5 != 0) continue;
    SCOPED_TRACE(text);
    StoreRecord("DataRezone", text);
    Kill();
    UntilLoaded();
    Wait(1);
    if (!CanTap("Resume")) continue;
    Tap("Resume");
    WaitFor([] { return Manager().IsInBattle(); });
    player.Play(1);
  }
}

TEST_P(Mutated, ARequestIsServedOrLeavesTheLastGoodSave) {
  SaveService service;
  const std::string request = EncodeForm(PlayerForm("someone", State()));
  const auto stored = [&] { return service.Handle(protocol::kGetDataPath, request).body; };
  ASSERT_EQ(service.Handle(protocol::kSaveDataPath, request).status, 200);
  for (int i = 0; i < kTexts; ++i) {
    // This may be an earlier mutation that was accepted, not the first good save.
    const std::string before = stored();
    const Response answer = service.Handle(protocol::kSaveDataPath, Mutate(request));
    if (answer.status == 200) {
      ASSERT_TRUE(Document::Parse(stored(), "the stored save").IsObject());
    } else {
      ASSERT_EQ(answer.status, 400);
      ASSERT_EQ(stored(), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Endurance, Mutated, Seeds(1, 34), testing::PrintToStringParamName());

}  // namespace
}  // namespace vantor
