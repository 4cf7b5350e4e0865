#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "server/save_service.h"

namespace httplib {
class Server;
}

namespace vantor {

struct ListenOptions {
  /// HOST:PORT. Port 0 takes any free one.
  std::string address = "127.0.0.1:8080";
  /// With a certificate chain and its key the server speaks HTTPS; without, it stays on loopback.
  std::filesystem::path certificate = {};
  std::filesystem::path key = {};
};

/// Serves form posts over HTTPS, on threads of its own, from construction to destruction.
class HttpServer {
 public:
  using Handler = std::function<Response(std::string_view path, std::string_view body)>;

  /// Throws a one-line reason when it cannot, or must not, listen as asked.
  HttpServer(const ListenOptions& options, Handler handler);
  /// Finishes the requests under way first.
  ~HttpServer();

  /// Where a client finds it, such as "https://127.0.0.1:8080".
  const std::string& Url() const { return url; }

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread listener;
};

}  // namespace vantor
