#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/network.h"

namespace vantor {

struct HttpsOptions {
  /// The server, such as "https://saves.example.com". Plain HTTP is for loopback only.
  std::string url;
  /// The authorities to trust in place of the system's.
  std::filesystem::path caFile = {};
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  /// How long one poll may wait for the server. A game in a window never waits; one that runs
  /// faster than real time waits about a frame, so that it does not outrun its own requests.
  std::chrono::milliseconds pollWait{0};
};

/// A game server on another machine or in another process, reached through libcurl.
class HttpsNetwork final : public Network {
 public:
  /// Throws when the URL is not one that a credential may be sent to, or the CA file is missing.
  explicit HttpsNetwork(HttpsOptions options);

 private:
  class Transfers;
  class Transfer;

  bool HasRoute() override;
  std::unique_ptr<Request> Send(std::string_view path, std::string body) override;

  HttpsOptions options;
  bool loopback = false;
  std::shared_ptr<Transfers> transfers;
  bool hadRoute = false;
  std::chrono::steady_clock::time_point nextRouteCheck;
};

}  // namespace vantor
