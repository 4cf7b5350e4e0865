/*
 * Drives the save service without a network and checks what it answers, what it stores and what it
 * leaves untouched. Requests are encoded as forms and passed straight to the handler, while a
 * second connection to the same database file looks at the rows or disturbs them. The last test
 * uses the in-process network instead, to check the order of a slow save and the read that follows
 * it.
 */
#include "server/save_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "server/in_process_network.h"
#include "server/player_forms.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

using namespace protocol;

class SaveServiceTest : public testing::Test {
 protected:
  Response Post(const char* path, const Form& form) {
    return service.Handle(path, EncodeForm(form));
  }
  std::string SaveOf(const std::string& uid) { return Post(kGetDataPath, PlayerForm(uid)).body; }

  TemporaryDirectory folder;
  SaveService service{folder / "saves.db"};
  // A second connection to the service's file. Being declared after the folder, both connections
  // are closed before the folder is destroyed.
  Database inspector{folder / "saves.db"};
};

TEST_F(SaveServiceTest, KeepsPlayersApartAndSubmitNeverErases) {
  // Pasted into an SQL string, the quote would end the literal and the condition would match every
  // row. The uid must instead act as plain text that names a player of its own, with no save until
  // one is uploaded.
  const std::string hostile = "x' OR '1'='1";
  EXPECT_NE(Post(kSubmitPath, PlayerForm("ann")).body, "");
  EXPECT_EQ(SaveOf("ann"), "");
  EXPECT_EQ(Post(kSaveDataPath, PlayerForm("ann", R"({"c":1})")).status, 200);
  EXPECT_NE(Post(kSubmitPath, PlayerForm("ann")).body, "");
  EXPECT_EQ(SaveOf(hostile), "");
  EXPECT_EQ(Post(kSaveDataPath, PlayerForm(hostile, R"({"c":2})")).status, 200);
  EXPECT_EQ(SaveOf("ann"), R"({"c":1})");
}

TEST_F(SaveServiceTest, KeepsThePreviousSaveThroughARepeatedUpload) {
  // After the second upload the row holds 2 with 1 as the previous save. The third repeats 2 and
  // must not shift again, or the previous save would become 2 as well and 1 would be lost.
  for (const char* data : {R"({"c":1})", R"({"c":2})", R"({"c":2})"}) {
    Post(kSaveDataPath, PlayerForm("ann", data));
  }
  EXPECT_EQ(inspector.Run("SELECT save, previous_save FROM players").at(0),
            (Database::Row{R"({"c":2})", R"({"c":1})"}));
}

TEST_F(SaveServiceTest, ARefusedRequestChangesNothing) {
  Post(kSaveDataPath, PlayerForm("ann", R"({"c":1})"));
  const Form good = PlayerForm("ann");
  // Leaves out one field at a time from a fresh copy, so each refusal is due to that field alone.
  for (std::size_t missing = 0; missing < good.size(); ++missing) {
    Form form = good;
    form.erase(form.begin() + missing);
    EXPECT_EQ(Post(kSaveDataPath, form).status, 400) << good[missing].name;
  }
  Form foreign = good;
  // Index 2 is the package in the order that PlayerForm lists its fields.
  foreign[2].value = "com.other.game";
  EXPECT_EQ(Post(kSaveDataPath, foreign).status, 400);
  // An array, a cut-off object, trailing text, text after a zero byte, and very deep nesting. The
  // explicit length 4 keeps the zero byte and the x; without it the string would end after the
  // braces and be a valid object.
  for (const std::string& data : {std::string("[]"), std::string("{\"c\":"), std::string("{}x"),
                                  std::string("{}\0x", 4), std::string(50'000, '{')}) {
    EXPECT_EQ(Post(kSaveDataPath, PlayerForm("ann", data)).status, 400);
  }
  EXPECT_EQ(Post(kSaveDataPath, PlayerForm("ann", ObjectOfSize(kMaxBodyBytes))).status, 413);
  EXPECT_EQ(Post("/api/v1/vantor/erase", good).status, 404);
  EXPECT_EQ(SaveOf("ann"), R"({"c":1})");
}

TEST_F(SaveServiceTest, ADatabaseFaultIsNeverMistakenForANewPlayer) {
  // A player without a save gets an empty body. A fault answered in the same way would look like a
  // new player, so all three paths must return 500.
  inspector.Run("DROP TABLE players");
  for (const char* path : {kSubmitPath, kGetDataPath, kSaveDataPath}) {
    EXPECT_EQ(Post(path, PlayerForm("ann")).status, 500) << path;
  }
}

TEST_F(SaveServiceTest, TheUidNeverReachesTheDisk) {
  Post(kSubmitPath, PlayerForm("secret-uid"));
  Post(kSaveDataPath, PlayerForm("secret-uid", R"({"visible":1})"));
  // Reads every file in the folder, so whatever the database keeps beside its main file is
  // searched too.
  std::string bytes;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    std::ifstream in(file.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  // Shows that the stored data can be found in these bytes at all; otherwise the search for the
  // uid would succeed without proving anything.
  EXPECT_NE(bytes.find("visible"), bytes.npos);
  EXPECT_EQ(bytes.find("secret-uid"), bytes.npos);
}

TEST(InProcessNetwork, AnswersASaveOnceItIsOnTheDiskAndReadsAfterIt) {
  const TemporaryDirectory folder;
  InProcessNetwork network(folder / "saves.db");
  Database inspector(folder / "saves.db");
  // While another holds the file, the save waits for it, and its sender does not.
  inspector.Run("BEGIN IMMEDIATE");
  const auto saving = network.Post(kSaveDataPath, PlayerForm("ann", R"({"c":1})"));
  EXPECT_FALSE(saving->Poll());
  inspector.Run("COMMIT");

  // The read is polled once and must have its answer by then, with the save posted before it
  // already visible. The save's own reply must therefore be ready too, and polling it twice must
  // give it both times.
  EXPECT_EQ(network.Post(kGetDataPath, PlayerForm("ann"))->Poll()->text, R"({"c":1})");
  ASSERT_TRUE(saving->Poll());
  EXPECT_TRUE(saving->Poll()->ok);
}

}  // namespace
}  // namespace vantor
