/*
 * Fails a post at once while the connection is switched off, turns HTTP answers into replies, and
 * recognises hosts that mean this machine.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace vantor {
namespace {

class FinishedRequest final : public Request {
 public:
  explicit FinishedRequest(Reply reply) : reply(std::move(reply)) {}
  std::optional<Reply> Poll() override { return reply; }

 private:
  Reply reply;
};

}  // namespace

Reply Reply::FromStatus(int status, std::string body) {
  // Integer division keeps the hundreds: 204 gives 2 and keeps its body, while 302 gives 3 and its
  // body is dropped for the message.
  if (status / 100 == 2) return {true, std::move(body)};
  return {false, "The server answered with status " + std::to_string(status)};
}

std::unique_ptr<Request> Request::Finished(Reply reply) {
  return std::make_unique<FinishedRequest>(std::move(reply));
}

std::unique_ptr<Request> Network::Post(std::string_view path, const Form& form) {
  if (!connected) return Request::Finished({false, "No internet connection"});
  return Send(path, EncodeForm(form));
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost") return true;
  // A bracketed IPv6 host loses its brackets here, since inet_pton does not accept them.
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string address(host);
  if (in_addr v4; inet_pton(AF_INET, address.c_str(), &v4) == 1) {
    // In host order the first byte is on top, so any address beginning with 127 counts.
    return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  }
  in6_addr v6;
  return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace vantor
