#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/database.h"
#include "platform/form.h"

namespace vantor {

struct Response {
  int status = 200;
  std::string body;
};

/// Keeps each player's compact save, and the one before it. It knows nothing of sockets: the game
/// calls it directly, and `HttpServer` from many threads.
///
/// The uid is a player's only credential, so it is stored hashed and never logged.
class SaveService {
 public:
  /// Opens or creates the database, and throws if it cannot. With no file it lives in memory.
  explicit SaveService(const std::filesystem::path& file = {});

  /// Answers a form posted to `path`. What it writes is on the disk by the time it returns.
  Response Handle(std::string_view path, std::string_view body);

 private:
  Response Submit(const std::string& player, const Form& form);
  Response GetData(const std::string& player, const Form& form);
  Response SaveData(const std::string& player, const Form& form);

  std::mutex mutex;
  Database database;
};

}  // namespace vantor
