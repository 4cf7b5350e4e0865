#pragma once

#include <filesystem>

#include "platform/network.h"
#include "server/save_service.h"

namespace vantor {

/// The save service inside the game: no socket, always reachable, and every request is carried
/// out by the time it has been posted.
class InProcessNetwork final : public Network {
 public:
  explicit InProcessNetwork(const std::filesystem::path& databaseFile = {})
      : service(databaseFile) {}

 private:
  std::unique_ptr<Request> Send(std::string_view path, std::string body) override {
    Response response = service.Handle(path, body);
    return Request::Finished(Reply::FromStatus(response.status, std::move(response.body)));
  }

  SaveService service;
};

}  // namespace vantor
