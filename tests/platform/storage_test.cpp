#include <gtest/gtest.h>

#include <fstream>

#include "platform/data_directory.h"
#include "platform/database.h"
#include "platform/key_value_store.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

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
