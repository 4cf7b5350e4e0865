#include "server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <stdexcept>

#include "platform/network.h"
#include "server/protocol.h"

namespace vantor {
namespace {

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
/// An idle connection holds a worker thread, and holds up a shutdown.
constexpr int kKeepAliveSeconds = 1;

struct Endpoint {
  std::string host;
  int port = 0;
};

Endpoint ParseAddress(std::string_view address) {
  const std::size_t colon = address.rfind(':');
  if (colon != address.npos && colon > 0) {
    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, port);
    if (error == std::errc() && stop == end) return {std::string(address.substr(0, colon)), port};
  }
  throw std::runtime_error(fmt::format("{} is not HOST:PORT", address));
}

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options, std::string_view host) {
  if (options.certificate.empty()) {
    if (IsLoopbackHost(host)) return std::make_unique<httplib::Server>();
    throw std::runtime_error("plain HTTP is for loopback only: give a certificate and its key");
  }
  auto server =
      std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
  if (server->is_valid()) return server;
  throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                       options.certificate.string(), options.key.string()));
}

/// The library's own reader refuses any form over 8 KiB, which a save can exceed.
Response ReadAndAnswer(const httplib::Request& request, const httplib::Response& response,
                       const httplib::ContentReader& read, const HttpServer::Handler& handler) {
  if (request.is_multipart_form_data()) return {kBadRequest, "the form must be URL-encoded"};
  std::string body;
  const bool whole = read([&body](const char* bytes, std::size_t count) {
    body.append(bytes, count);
    return body.size() <= protocol::kMaxBodyBytes;
  });
  if (whole) return handler(request.path, body);
  if (response.status == kTooLarge || body.size() > protocol::kMaxBodyBytes) {
    return {kTooLarge, "the request is too large"};
  }
  return {kBadRequest, "the request is incomplete"};
}

/// The port that was bound, or a negative number.
int Bind(httplib::Server& server, Endpoint endpoint) {
  // The library's default would let a second server share the port and take half the players.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  std::erase_if(endpoint.host, [](char c) { return c == '[' || c == ']'; });
  if (endpoint.port == 0) return server.bind_to_any_port(endpoint.host);
  return server.bind_to_port(endpoint.host, endpoint.port) ? endpoint.port : -1;
}

}  // namespace

HttpServer::HttpServer(const ListenOptions& options, Handler handler) {
  // A client that hangs up before its answer must not end the process.
  std::signal(SIGPIPE, SIG_IGN);

  const Endpoint endpoint = ParseAddress(options.address);
  server = MakeServer(options, endpoint.host);
  server->set_payload_max_length(protocol::kMaxBodyBytes);
  server->set_keep_alive_timeout(kKeepAliveSeconds);
  server->set_tcp_nodelay(true);
  server->Post(".{1,64}", [handler = std::move(handler)](const httplib::Request& request,
                                                         httplib::Response& response,
                                                         const httplib::ContentReader& read) {
    const Response answer = ReadAndAnswer(request, response, read, handler);
    response.status = answer.status;
    response.set_content(answer.body, "text/plain; charset=utf-8");
  });

  const int port = Bind(*server, endpoint);
  if (port < 0) throw std::runtime_error("cannot listen on " + options.address);
  url = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", endpoint.host,
                    port);

  listener = std::thread([this] { server->listen_after_bind(); });
  // A stop that came before the loop had started would be lost.
  while (!server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  server->stop();
  listener.join();
}

}  // namespace vantor
