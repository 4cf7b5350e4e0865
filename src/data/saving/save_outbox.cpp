/*
 * Keeps the newest text in the store until the server has it. `Send` writes it under one key, over
 * any older text, and marks it as waiting. `Advance` uploads it once no request is open, and
 * `Settle` takes the reply.
 */
#include "data/saving/save_outbox.h"

#include <thread>

#include "platform/digest.h"
#include "platform/key_value_store.h"

namespace vantor {

SaveOutbox::SaveOutbox(KeyValueStore& store, std::string_view playerId, Upload upload)
    : store(store), key("DataUnsent." + Sha256(playerId)), upload(std::move(upload)) {}

std::string SaveOutbox::Unsent() const { return store.GetString(key); }

void SaveOutbox::Send(std::string text) {
  store.SetString(key, std::move(text));
  store.Save();
  waiting = true;
  Advance();
}

void SaveOutbox::Advance() {
  if (!Settle() || !waiting) return;
  waiting = false;
  request = upload(Unsent());
  // Takes a reply that is ready at once, without waiting for the next frame.
  Settle();
}

void SaveOutbox::Flush(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (request && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Advance();
  }
}

bool SaveOutbox::Settle() {
  if (!request) return true;
  const std::optional<Reply> reply = request->Poll();
  if (!reply) return false;
  request.reset();
  // Should the deletion be lost, the next start uploads the same text again.
  if (reply->ok && !waiting) {
    // While a newer text waits under the same key, deleting here would lose it, hence the check of
    // `waiting`.
    store.DeleteKey(key);
    store.SaveAside();
  }
  return true;
}

}  // namespace vantor
