#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/network.h"
#include "server/save_service.h"

namespace vantor {

/// The real save service behind a line that a test can listen to, hold up and garble.
class ScriptedNetwork final : public Network {
 public:
  struct Sent {
    /// The last word of the path, such as "get-data".
    std::string name;
    Form form;
  };

  /// The names of the requests posted so far.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sent& request : sent) names.push_back(request.name);
    return names;
  }

  std::vector<Sent> sent;
  /// While set, no request reaches the service or ends.
  bool stalled = false;
  /// Replies that the next requests get in place of reaching the service.
  std::deque<Reply> forged;

 private:
  struct Pending final : Request {
    explicit Pending(std::function<std::optional<Reply>()> poll) : poll(std::move(poll)) {}
    std::optional<Reply> Poll() override { return reply ? reply : reply = poll(); }

    std::function<std::optional<Reply>()> poll;
    std::optional<Reply> reply;
  };

  std::unique_ptr<Request> Send(std::string_view path, std::string body) override {
    sent.push_back({std::string(path.substr(path.rfind('/') + 1)), DecodeForm(body)});
    return std::make_unique<Pending>(
        [this, path = std::string(path), body] { return Answer(path, body); });
  }

  std::optional<Reply> Answer(const std::string& path, const std::string& body) {
    if (stalled) return std::nullopt;
    if (!forged.empty()) {
      const Reply reply = forged.front();
      forged.pop_front();
      return reply;
    }
    const Response response = service.Handle(path, body);
    return Reply::FromStatus(response.status, response.body);
  }

  SaveService service;
};

}  // namespace vantor
