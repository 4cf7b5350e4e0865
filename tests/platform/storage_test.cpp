#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/data_directory.h"
#include "platform/database.h"
#include "platform/key_value_store.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// Waits a few seconds at most for the store's own thread to finish writing.
bool Settles(const KeyValueStore& store) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!store.IsSettled() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return store.IsSettled();
}

TEST(KeyValueStore, KeepsWhatWasSavedAndNothingLater) {
  const TemporaryDirectory folder;
  {
    KeyValueStore store(folder / "store.db");
    store.SetString("text", "12");
    store.SetInt("number", 7);
    store.SetInt("gone", 1);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    store.SetString("text", "never saved");
  }
  const KeyValueStore store(folder / "store.db");
  EXPECT_EQ(store.GetString("text"), "12");
  EXPECT_EQ(store.GetInt("number"), 7);
  EXPECT_EQ(store.GetString("number"), "");
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST(KeyValueStore, AFailedSaveWritesNothingAndTheNextCatchesUp) {
  const TemporaryDirectory folder;
  KeyValueStore store(folder / "store.db");
  Database other(folder / "store.db");
  other.Run(
      "CREATE TRIGGER fault BEFORE INSERT ON entries WHEN NEW.key = 'b' "
      "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 0u);

  other.Run("DROP TRIGGER fault");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 2u);
}

TEST(KeyValueStore, SavesAsideWithoutWaitingForTheDiskAndInOrder) {
  const TemporaryDirectory folder;
  {
    KeyValueStore store(folder / "store.db");
    store.SetInt("made", 1);
    ASSERT_TRUE(store.Save());
    // Another holds the file: the writing waits for it, and the frame does not.
    Database other(folder / "store.db");
    other.Run("BEGIN IMMEDIATE");
    store.SetString("text", "first");
    store.DeleteKey("made");
    store.SaveAside();
    store.SetString("text", "second");
    store.SaveAside();
    EXPECT_FALSE(store.IsSettled());
    EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 1u);
    other.Run("COMMIT");
    ASSERT_TRUE(Settles(store));
    EXPECT_EQ(other.Run("SELECT value FROM entries WHERE key = 'text'").at(0).at(0),
              Database::Cell("second"));

    // What is still being written when the store goes is finished first.
    store.SetInt("last", 3);
    store.SaveAside();
  }
  const KeyValueStore store(folder / "store.db");
  EXPECT_EQ(store.GetString("text"), "second");
  EXPECT_FALSE(store.HasKey("made"));
  EXPECT_EQ(store.GetInt("last"), 3);
}

TEST(KeyValueStore, AFailedWriteAsideGoesWithTheNextSave) {
  const TemporaryDirectory folder;
  KeyValueStore store(folder / "store.db");
  Database other(folder / "store.db");
  other.Run(
      "CREATE TRIGGER fault BEFORE INSERT ON entries WHEN NEW.key = 'b' "
      "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SaveAside();
  ASSERT_TRUE(Settles(store));
  EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 0u);

  other.Run("DROP TRIGGER fault");
  store.SetInt("c", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 3u);
}

TEST(DataDirectory, AdmitsOneGameAtATimeAndKeepsAPrivateIdentifier) {
  const TemporaryDirectory folder;
  std::string identifier;
  {
    const DataDirectory first(folder / "data");
    identifier = first.DeviceIdentifier();
    EXPECT_THROW(DataDirectory second(folder / "data"), std::runtime_error);
  }
  EXPECT_EQ(DataDirectory(folder / "data").DeviceIdentifier(), identifier);
  EXPECT_NE(DataDirectory(folder / "other").DeviceIdentifier(), identifier);
  EXPECT_EQ(fs::status(folder / "data/device-id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  std::ofstream(folder / "data/device-id") << "cut";
  EXPECT_THROW(DataDirectory(folder / "data").DeviceIdentifier(), std::runtime_error);
}

}  // namespace
}  // namespace vantor
