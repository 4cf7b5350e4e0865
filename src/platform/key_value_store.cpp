#include "platform/key_value_store.h"

#include "platform/database.h"
#include "platform/log.h"

namespace vantor {

KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : database(std::make_unique<Database>(file)) {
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
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

bool KeyValueStore::Save() {
  if (changedKeys.empty()) return true;
  try {
    database->Transaction([this] {
      for (const std::string& key : changedKeys) Write(key);
    });
  } catch (const DatabaseError& error) {
    Log::Error("Could not save: {}", error.what());
    return false;
  }
  changedKeys.clear();
  return true;
}

void KeyValueStore::Write(const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) {
    database->Run("DELETE FROM entries WHERE key = ?", {key});
    return;
  }
  const auto stored =
      std::visit([](const auto& value) { return Database::Parameter(value); }, found->second);
  database->Run("REPLACE INTO entries (key, value) VALUES (?, ?)", {key, stored});
}

}  // namespace vantor
