#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// Puts a record's JSON in the local store, as Base64, and saves the store.
void StoreRecord(std::string_view key, std::string_view json);

/// The JSON stored that way under `key`. A missing key, an integer and a text that is not Base64
/// all give nothing.
std::optional<std::string> StoredRecord(std::string_view key);

}  // namespace vantor
