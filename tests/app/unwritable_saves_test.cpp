/*
 * Plays a battle with a data directory that cannot be created, and checks that play goes on and
 * the failure is logged once, however many saves are tried.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/saving/data_manager.h"
#include "support/battle_fixture.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

/// A game whose saves folder cannot be made, since a file stands in its way.
class UnwritableSaves : public BattleFixture {
 protected:
  UnwritableSaves() {
    // A path that leads through a plain file fails for every user, even one with full rights.
    std::ofstream(folder / "file") << "not a folder";
    options.game.dataDirectory = folder / "file/data";
  }

  TemporaryDirectory folder;
};

TEST_F(UnwritableSaves, LeaveTheGameToPlayAndAreReportedOnce) {
  StartBattle();
  for (int turn = 0; turn < 3; ++turn) ASSERT_TRUE(PlayTurn());
  DataManager::Instance()->SaveAllData();
  ReturnHome();
  DataManager::Instance()->SaveAllData();

  const std::vector<std::string> errors = TakeErrors();
  // Two saves are asked for outright, so a message per failure would give at least two.
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_THAT(errors[0], testing::HasSubstr("Cannot save in"));
  EXPECT_FALSE(std::filesystem::exists(folder / "file/data"));
}

}  // namespace
}  // namespace vantor
