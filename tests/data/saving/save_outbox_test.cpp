/*
 * Tests the queue that uploads saves, against a network that can stall or give forged answers.
 * Unsent saves lie in the key-value store under the player's id, so a second outbox over the same
 * store stands in for a restart.
 */
#include "data/saving/save_outbox.h"

#include <gtest/gtest.h>

#include "data/online/scripted_network.h"
#include "data/online/server_requests.h"
#include "platform/key_value_store.h"

namespace vantor {
namespace {

class SaveOutboxTest : public testing::Test {
 protected:
  SaveOutbox OutboxOf(const std::string& id) {
    return {store, id,
            std::bind_front(&ServerRequests::SaveData, ServerRequests{network, id, "1"})};
  }
  std::string OnServer() { return ServerRequests{network, "ann", "1"}.GetData()->Poll()->text; }

  KeyValueStore store;
  ScriptedNetwork network;
  // Declared after the store and the network, because OutboxOf uses both.
  SaveOutbox outbox = OutboxOf("ann");
};

TEST_F(SaveOutboxTest, UploadsOneAtATimeWithTheNewestLast) {
  network.stalled = true;
  // The first is already on its way. The third replaces the waiting second, so two uploads are
  // enough.
  for (const char* text : {R"({"c":1})", R"({"c":2})", R"({"c":3})"}) outbox.Send(text);
  outbox.Advance();
  EXPECT_EQ(network.sent.size(), 1u);

  network.stalled = false;
  outbox.Advance();
  EXPECT_EQ(network.sent.size(), 2u);
  EXPECT_EQ(OnServer(), R"({"c":3})");
  EXPECT_EQ(outbox.Unsent(), "");
}

TEST_F(SaveOutboxTest, AnOlderSuccessDoesNotVouchForANewerSave) {
  network.stalled = true;
  outbox.Send(R"({"c":1})");
  outbox.Send(R"({"c":2})");
  network.stalled = false;
  // Answers in order: the first save succeeds and the second is lost, so the second must stay
  // stored, under its own player's id only.
  network.forged = {{true, "saved"}, {false, "lost"}};
  outbox.Advance();
  EXPECT_EQ(OutboxOf("ann").Unsent(), R"({"c":2})");
  EXPECT_EQ(OutboxOf("bob").Unsent(), "");
}

}  // namespace
}  // namespace vantor
