/*
 * Keeps records as Base64 text in the platform's store; a record put there is only written out by
 * one of the two kinds of save.
 */
#include "data/saving/stored_record.h"

#include "engine/engine.h"
#include "platform/base64.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace vantor {
namespace {

KeyValueStore& Store() { return *Engine::Current().GetPlatform().store; }

}  // namespace

void StoreRecord(std::string_view key, std::string_view json) {
  KeepRecord(key, json);
  SaveRecords();
}

void StoreRecordAside(std::string_view key, std::string_view json) {
  KeepRecord(key, json);
  Store().SaveAside();
}

void KeepRecord(std::string_view key, std::string_view json) {
  Store().SetString(key, EncodeBase64(json));
}

void SaveRecords() { Store().Save(); }

// An empty text counts as missing, so a record kept with empty JSON also reads back as nothing.
std::optional<std::string> StoredRecord(std::string_view key) {
  const std::string text = Store().GetString(key);
  return text.empty() ? std::nullopt : DecodeBase64(text);
}

}  // namespace vantor
