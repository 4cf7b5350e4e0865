#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "server/http_server.h"
#include "server/save_service.h"

namespace vantor {
namespace {

/// Serves until SIGINT or SIGTERM.
void Serve(const std::filesystem::path& databaseFile, const ListenOptions& listen) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  SaveService service(databaseFile);
  const HttpServer server(listen, std::bind_front(&SaveService::Handle, &service));
  fmt::print("Listening on {}\n", server.Url());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  std::string databaseFile;
  vantor::ListenOptions listen;

  CLI::App app("Keeps the saves of Vantor's players.", "vantor-server");
  app.add_option("--db", databaseFile, "The SQLite database; made if it is missing")
      ->required()
      ->type_name("FILE");
  app.add_option("--listen", listen.address, "Where to listen; port 0 takes any free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  auto* certificate =
      app.add_option("--cert", listen.certificate, "The PEM certificate chain, for HTTPS");
  auto* key = app.add_option("--key", listen.key, "The certificate's PEM private key");
  certificate->type_name("FILE")->needs(key);
  key->type_name("FILE")->needs(certificate);

  try {
    app.parse(argc, argv);
    // An empty name would open a database in memory, and lose every save at the first stop.
    if (databaseFile.empty()) throw std::runtime_error("--db needs a file name");
    vantor::Serve(databaseFile, listen);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vantor-server: {}\n", error.what());
    return 1;
  }
  return 0;
}
