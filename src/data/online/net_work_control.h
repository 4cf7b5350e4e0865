#pragma once

#include <string>

#include "data/online/server_requests.h"
#include "data/saving/save_outbox.h"
#include "engine/routine/routine.h"

namespace vantor {

/// One signed-in player's dealings with the game server.
class NetWorkControl {
 public:
  explicit NetWorkControl(std::string playerId);
  NetWorkControl(const NetWorkControl&) = delete;

  /// Whether the game server can be reached at all.
  static bool Network();
  /// Tests the app services. Nothing depends on them, so a fault is only logged.
  static void InitAppServices();

  /// Fetches the player's compact save; an empty one means a new player.
  Routine GetInfoPlayer(Reply& reply);
  /// Registers the player.
  Routine CreatUser(Reply& reply);

  SaveOutbox& Outbox() { return outbox; }

 private:
  /// Waits for the request's reply, or gives up on it.
  static Routine WaitInternet(std::unique_ptr<Request> request, Reply& reply);

  ServerRequests requests;
  SaveOutbox outbox;
};

}  // namespace vantor
