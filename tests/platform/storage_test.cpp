#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/data_directory.h"
#include "platform/database.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// Makes every write of the key "b" fail, as a full disk would.
void RefuseKeyB(Database& other) {
  other.Run(
      "CREATE TRIGGER fault BEFORE INSERT ON entries WHEN NEW.key = 'b' "
      "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
}

/// Waits for the store's own thread to finish writing, for as long as the sanitizers on a busy
/// machine could take.
bool Settles(const KeyValueStore& store) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!store.IsSettled() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return store.IsSettled();
}

/// A child's word that the test cannot be made here.
constexpr int kSkipped = 77;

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
  std::vector<std::string> errors;
  const LogCapture capture([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  KeyValueStore store(folder / "store.db");
  Database other(folder / "store.db");
  RefuseKeyB(other);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(other.Run("SELECT * FROM entries").size(), 0u);
  EXPECT_EQ(errors.size(), 1u) << "a run of failures is reported once";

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
  RefuseKeyB(other);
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

/// Makes the folder read-only for this process alone, as a read-only disk or another user's folder
/// would be: through a mount of its own where the process may make one, else through the folder's
/// permissions, which bind all but the superuser. False when neither holds.
bool MakeReadOnly(const fs::path& folder) {
  if (unshare(CLONE_NEWNS) == 0 &&
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
      mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
      mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
    return true;
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  return access(folder.c_str(), W_OK) != 0;
}

/// What a game finds in a folder that it cannot write. A line for each fault; "" when all is well.
std::string ReadUnwritable(const fs::path& folder, const std::string& identifier) {
  const DataDirectory directory(folder);
  if (directory.IsWritable()) return "it is taken as writable";
  if (directory.DeviceIdentifier() != identifier) return "the identifier is not the one kept";
  KeyValueStore store(directory.StoreFile());
  if (store.GetString("save") != "last") return "the last save is not read";
  store.SetString("save", "kept aside");
  if (!store.Save()) return "a save fails";
  const fs::path scratch = directory.StoreFile().parent_path();
  if (scratch == folder || !fs::exists(directory.SavesFile())) return "no copy is played on";
  return "";
}

TEST(DataDirectory, OneThatCannotBeWrittenIsPlayedOnInACopyAndLeftAsItIs) {
  const TemporaryDirectory folder;
  std::string identifier;
  {
    const DataDirectory directory(folder / "data");
    identifier = directory.DeviceIdentifier();
    // The last commit is still only in the log beside the file when the game stops.
    Database(directory.SavesFile()).Run("CREATE TABLE accounts (id)");
    KeyValueStore store(directory.StoreFile());
    store.SetString("save", "first");
    ASSERT_TRUE(store.Save());
    store.SetString("save", "last");
    ASSERT_TRUE(store.Save());
    fs::copy_file(folder / "data/store.db", folder / "store.db");
    fs::copy_file(folder / "data/store.db-wal", folder / "store.db-wal");
  }
  fs::copy_file(folder / "store.db", folder / "data/store.db",
                fs::copy_options::overwrite_existing);
  fs::copy_file(folder / "store.db-wal", folder / "data/store.db-wal");
  fs::remove(folder / "data/store.db-shm");
  const auto before = fs::last_write_time(folder / "data/store.db");

  // In a process of its own, since the folder stays read-only for it.
  const pid_t child = fork();
  if (child == 0) {
    if (!MakeReadOnly(folder / "data")) _exit(kSkipped);
    std::string fault;
    try {
      fault = ReadUnwritable(folder / "data", identifier);
    } catch (const std::exception& thrown) {
      fault = thrown.what();
    }
    if (!fault.empty()) fmt::print(stderr, "{}\n", fault);
    _exit(fault.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  fs::permissions(folder / "data", fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status)) << "the game's side ended by a signal";
  if (WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "no folder can be made read-only here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::last_write_time(folder / "data/store.db"), before);
  EXPECT_EQ(KeyValueStore(folder / "data/store.db").GetString("save"), "last");
}

TEST(DataDirectory, OneThatCannotBeMadeIsPlayedOnInAScratchFolderThatGoesWithIt) {
  const TemporaryDirectory folder;
  std::ofstream(folder / "file") << "not a folder";
  fs::path scratch;
  {
    const DataDirectory nowhere(folder / "file/data");
    EXPECT_FALSE(nowhere.IsWritable());
    EXPECT_FALSE(nowhere.WhyUnwritable().empty());
    EXPECT_EQ(nowhere.DeviceIdentifier(), nowhere.DeviceIdentifier());
    KeyValueStore store(nowhere.StoreFile());
    store.SetInt("played", 1);
    EXPECT_TRUE(store.Save());
    scratch = nowhere.StoreFile().parent_path();
    // A second game is not refused: neither can spoil the folder.
    EXPECT_NO_THROW(DataDirectory(folder / "file/data"));
  }
  EXPECT_FALSE(fs::exists(scratch));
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
