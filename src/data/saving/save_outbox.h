#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/network.h"

namespace vantor {

class KeyValueStore;

/// Holds a player's newest save on this device until the server has it, so that no quit, crash or
/// failed request loses progress. Uploads go one at a time, so that none overtakes a newer one.
class SaveOutbox {
 public:
  using Upload = std::function<std::unique_ptr<Request>(const std::string& text)>;

  SaveOutbox(KeyValueStore& store, std::string_view playerId, Upload upload);

  /// The save that the server has not confirmed, from this run or an earlier one; empty if none.
  std::string Unsent() const;

  /// Keeps `text` durably before it returns, and uploads it as soon as the line is free. A failed
  /// upload is made good by the next save or the next start.
  void Send(std::string text);

  /// Follows the upload under way, and starts the one that waits. Call it every frame.
  void Advance();
  /// For when no frame is left to come: blocks until the uploads are over, or `patience` is.
  void Flush(std::chrono::milliseconds patience);

 private:
  /// Whether the line is free.
  bool Settle();

  KeyValueStore& store;
  std::string key;
  Upload upload;
  bool waiting = false;
  std::unique_ptr<Request> request;
};

}  // namespace vantor
