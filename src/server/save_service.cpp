/*
 * Answers the form posts from one table with a row per player. `Handle` finds the route by its
 * path, checks size, fields and package, and only then takes the lock and calls the route's
 * method. Those methods receive the hashed uid as the row's key, run one at a time under the
 * mutex, and may let a `DatabaseError` out, which `Handle` turns into a 500.
 */
#include "server/save_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/digest.h"
#include "platform/log.h"
#include "server/protocol.h"

namespace vantor {
namespace {

using namespace protocol;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerFault = 500;

// The leading brace rules out arrays, strings and numbers, which are valid JSON too; `accept` then
// checks the rest.
bool IsJsonObject(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // The parser takes a NUL for the end of the text, and would pass whatever follows it.
  return first != text.npos && text[first] == '{' && text.find('\0') == text.npos &&
         nlohmann::json::accept(text);
}

}  // namespace

SaveService::SaveService(const std::filesystem::path& file) : database(file) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS players ("
      "uid_hash TEXT PRIMARY KEY NOT NULL, version TEXT, save TEXT, previous_save TEXT)");
}

Response SaveService::Handle(std::string_view path, std::string_view body) {
  struct Route {
    std::string_view path;
    std::vector<const char*> fields;
    Response (SaveService::*answer)(const std::string&, const Form&);
  };
  static const Route kRoutes[] = {
      {kSubmitPath, {kPlatform, kUid, kPackage}, &SaveService::Submit},
      {kGetDataPath, {kUid, kPlatform, kPackage, kVersion}, &SaveService::GetData},
      {kSaveDataPath, {kUid, kPlatform, kPackage, kVersion, kData}, &SaveService::SaveData},
  };

  const Route* route = std::ranges::find(kRoutes, path, &Route::path);
  if (route == std::end(kRoutes)) return {kNotFound, "no such request"};
  // A body of exactly 262144 bytes still passes. The check comes before decoding, so an oversized
  // form is never parsed.
  if (body.size() > kMaxBodyBytes) return {kTooLarge, "the request is too large"};

  const Form form = DecodeForm(body);
  for (const char* field : route->fields) {
    // A field that is there but empty counts as missing, so no row is ever keyed by the hash of an
    // empty uid.
    if (FieldOf(form, field).empty()) return {kBadRequest, std::string("missing ") + field};
  }
  if (FieldOf(form, kPackage) != kPackageKey) return {kBadRequest, "wrong package"};

  const std::scoped_lock lock(mutex);
  try {
    return (this->*route->answer)(Sha256(FieldOf(form, kUid)), form);
  } catch (const DatabaseError& error) {
    Log::Error("Save service: {}", error.what());
    return {kServerFault, "the database failed"};
  }
}

// Registering twice is harmless: the existing row, with its save, stays as it is.
Response SaveService::Submit(const std::string& player, const Form&) {
  database.Run("INSERT INTO players (uid_hash) VALUES (?) ON CONFLICT DO NOTHING", {player});
  return {kOk, "registered"};
}

// An unknown player and one who registered but never saved get the same empty answer. Leaving out
// NULL saves also keeps `std::get` from meeting a value that is not a string.
Response SaveService::GetData(const std::string& player, const Form&) {
  const auto rows =
      database.Run("SELECT save FROM players WHERE uid_hash = ? AND save IS NOT NULL", {player});
  return {kOk, rows.empty() ? "" : std::get<std::string>(rows[0][0])};
}

// Works without an earlier `Submit`, as the insert makes the row. In an update SQLite reads the
// old row on the right-hand side, so `previous_save` gets the save being replaced: after A, B, B
// the row holds B and A. `IS NOT`, unlike `<>`, also lets the first save replace a NULL.
Response SaveService::SaveData(const std::string& player, const Form& form) {
  const std::string_view data = FieldOf(form, kData);
  if (!IsJsonObject(data)) return {kBadRequest, "data is not a JSON object"};
  // A repeated upload must not push the real previous save out.
  database.Run(
      "INSERT INTO players (uid_hash, version, save) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE "
      "SET version = ?2, previous_save = save, save = ?3 WHERE save IS NOT ?3",
      {player, FieldOf(form, kVersion), data});
  return {kOk, "saved"};
}

}  // namespace vantor
