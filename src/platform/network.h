#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/form.h"

namespace vantor {

/// How a request ended: the body of a successful answer, or the text of what went wrong.
struct Reply {
  bool ok = false;
  std::string text;

  /// The reply that an HTTP answer amounts to. Anything but a 2xx status is a failure.
  static Reply FromStatus(int status, std::string body);
};

/// A request on its way. Destroying it abandons the request.
class Request {
 public:
  virtual ~Request() = default;

  /// Moves the transfer along, and gives the reply once there is one. Call it every frame.
  virtual std::optional<Reply> Poll() = 0;

  /// A request that is over before it is first polled.
  static std::unique_ptr<Request> Finished(Reply reply);
};

/// The road to the game server. Nothing here waits for an answer.
class Network {
 public:
  virtual ~Network() = default;

  bool Reachable() { return connected && HasRoute(); }

  /// Posts `form` to `path` on the game server.
  std::unique_ptr<Request> Post(std::string_view path, const Form& form);

  /// Pulls or restores the plug: while it is out, nothing is reachable and every post fails.
  void SetConnected(bool value) { connected = value; }

 private:
  virtual bool HasRoute() { return true; }
  virtual std::unique_ptr<Request> Send(std::string_view path, std::string body) = 0;

  bool connected = true;
};

/// Whether `host`, a name or a numeric address, can only mean this machine.
bool IsLoopbackHost(std::string_view host);

}  // namespace vantor
