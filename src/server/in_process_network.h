#pragma once

#include <filesystem>

#include "platform/network.h"
#include "platform/serial_thread.h"
#include "server/save_service.h"

namespace vantor {

/// The save service inside the game: no socket, and always reachable. A save is written on a thread
/// of its own, as the disk may take a tenth of a second on a busy machine, and answers once it is
/// on the disk; every other request is carried out by the time it has been posted, after the saves
/// before it.
class InProcessNetwork final : public Network {
 public:
  explicit InProcessNetwork(const std::filesystem::path& databaseFile = {})
      : service(databaseFile) {}

 private:
  std::unique_ptr<Request> Send(std::string_view path, std::string body) override;

  SaveService service;
  /// Last, so that the saves under way are finished before the service goes.
  SerialThread saving;
};

}  // namespace vantor
