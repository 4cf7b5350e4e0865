#pragma once

#include <memory>
#include <string>

#include "platform/network.h"

namespace vantor {

/// The three requests that the game makes of its server, on behalf of one player.
struct ServerRequests {
  Network& network;
  std::string uid;
  std::string version;

  std::unique_ptr<Request> Submit() const;
  std::unique_ptr<Request> GetData() const;
  std::unique_ptr<Request> SaveData(const std::string& compactSave) const;
};

}  // namespace vantor
