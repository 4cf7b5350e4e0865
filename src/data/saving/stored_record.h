#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// Puts a record's JSON in the local store, as Base64, and saves the store.
void StoreRecord(std::string_view key, std::string_view json);
/// The same, without waiting for the disk; it lands before anything saved after it. For what the
/// game may lose in a crash, as that only takes it back to an earlier moment.
void StoreRecordAside(std::string_view key, std::string_view json);
/// Puts it in the local store for the next save, which `SaveRecords` makes at the latest.
void KeepRecord(std::string_view key, std::string_view json);
void SaveRecords();

/// The JSON stored that way under `key`. A missing key, an integer and a text that is not Base64
/// all give nothing.
std::optional<std::string> StoredRecord(std::string_view key);

}  // namespace vantor
