/*
 * Keeps all entries in memory and writes the changed ones to a database. Reads never touch the
 * database after construction; setters update the map and note the key. Save writes on the calling
 * thread and reports success, while SaveAside hands a copy of the changes to a writer thread. Keys
 * whose write failed are noted again and go out with a later save, carrying whatever value they
 * have by then.
 */
#include "platform/key_value_store.h"

#include <utility>

#include "platform/database.h"
#include "platform/log.h"
#include "platform/serial_thread.h"

namespace vantor {

KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : database(std::make_unique<Database>(file)), onDisk(!file.empty()) {
  // The value column has no type, so SQLite keeps text as text and integers as integers, and the
  // loop below can tell them apart.
  database->Run(
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
  for (const Database::Row& row : database->Run("SELECT key, value FROM entries")) {
    Value& value = values[std::get<std::string>(row[0])];
    if (const auto* text = std::get_if<std::string>(&row[1])) {
      value = *text;
    } else {
      value = static_cast<int>(std::get<std::int64_t>(row[1]));
    }
  }
}

KeyValueStore::~KeyValueStore() = default;

template <class T>
T KeyValueStore::Get(std::string_view key) const {
  const auto found = values.find(key);
  // A missing key and a value of the other type both give T's default: GetInt on an entry that
  // holds text returns 0.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

bool KeyValueStore::HasKey(std::string_view key) const { return values.contains(key); }
std::string KeyValueStore::GetString(std::string_view key) const { return Get<std::string>(key); }
int KeyValueStore::GetInt(std::string_view key) const { return Get<int>(key); }

void KeyValueStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // Setting the same value again leaves the key unmarked, so it causes no write.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

bool KeyValueStore::Save() {
  if (writer) {
    // After what was saved aside, so that nothing older lands last.
    writer->Drain();
    // Must follow the drain, when the writer has recorded its last failures. The drain also leaves
    // the database to this thread for the write below.
    TakeBackFailed();
  }
  if (changedKeys.empty()) return true;
  const std::vector<Change> changes = TakeChanges();
  try {
    Write(*database, changes);
  } catch (const DatabaseError& error) {
    NoteFailure(error);
    // TakeChanges emptied the set, so the keys go back in; their values are still in the map.
    for (const auto& [key, value] : changes) changedKeys.insert(key);
    return false;
  }
  NoteSuccess();
  return true;
}

void KeyValueStore::SaveAside() {
  // Memory is no slower than the handing over.
  if (!onDisk) {
    Save();
    return;
  }
  if (!writer) writer = std::make_unique<SerialThread>();
  TakeBackFailed();
  if (changedKeys.empty()) return;
  // The changes are copied here, on the calling thread, before the task is posted. The writer
  // therefore never reads the map, which may change meanwhile.
  writer->Post([this, changes = TakeChanges()] {
    try {
      Write(*database, changes);
      NoteSuccess();
    } catch (const DatabaseError& error) {
      NoteFailure(error);
      // The failed keys are shared by both threads, so they have a lock; the writer leaves
      // changedKeys to the caller's thread.
      const std::lock_guard lock(failedMutex);
      for (const auto& [key, value] : changes) failedAside.insert(key);
    }
  });
}

void KeyValueStore::TakeBackFailed() {
  const std::lock_guard lock(failedMutex);
  changedKeys.insert(failedAside.begin(), failedAside.end());
  failedAside.clear();
}

void KeyValueStore::NoteFailure(const std::exception& fault) {
  // The exchange returns the old state, so a run of failures logs one error, and the first success
  // after it logs one recovery.
  if (!failing.exchange(true)) Log::Error("Could not save: {}", fault.what());
}

void KeyValueStore::NoteSuccess() {
  if (failing.exchange(false)) Log::Info("Saving works again");
}

// Speaks of work already handed to the writer; changes not yet saved do not count.
bool KeyValueStore::IsSettled() const { return !writer || writer->IsIdle(); }

// Pairs each changed key with its present value, or with nothing if it is gone. A key set and then
// deleted between saves comes out as a deletion, which matches no row if it was never stored.
std::vector<KeyValueStore::Change> KeyValueStore::TakeChanges() {
  std::vector<Change> changes;
  for (const std::string& key : changedKeys) {
    const auto found = values.find(key);
    changes.emplace_back(key, found == values.end() ? std::nullopt : std::optional(found->second));
  }
  changedKeys.clear();
  return changes;
}

void KeyValueStore::Write(Database& database, const std::vector<Change>& changes) {
  // The whole list goes into one transaction, in keeping with the callers, which put back every
  // key when it throws.
  database.Transaction([&] {
    for (const auto& [key, value] : changes) {
      if (!value) {
        database.Run("DELETE FROM entries WHERE key = ?", {key});
        continue;
      }
      const auto stored =
          std::visit([](const auto& held) { return Database::Parameter(held); }, *value);
      database.Run("REPLACE INTO entries (key, value) VALUES (?, ?)", {key, stored});
    }
  });
}

}  // namespace vantor
