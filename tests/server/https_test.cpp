/*
 * Runs the HTTPS client and the server against each other in one process and checks which
 * connections succeed and which end as failures. A test starts a server on a free port, builds a
 * client from its URL and usually a certificate, posts a form and polls until the reply arrives.
 * The fixture supplies a save service and a certificate made for the loopback address; some tests
 * replace the handler with one that hangs or returns garbage. Servers are locals, so a port is
 * served only while its object lives.
 */
#include <gtest/gtest.h>

#include <latch>

#include "platform/https_network.h"
#include "server/http_server.h"
#include "server/player_forms.h"
#include "server/test_certificate.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// Polls every millisecond and has no deadline of its own: it relies on the client to turn a silent
// server into a failed reply.
Reply Await(const std::unique_ptr<Request>& request) {
  for (;; std::this_thread::sleep_for(1ms)) {
    if (auto reply = request->Poll()) return *reply;
  }
}

/// The real client against the real server, over TLS on loopback.
class HttpsTest : public testing::Test {
 protected:
  HttpServer::Handler Service() { return std::bind_front(&SaveService::Handle, &service); }
  // The client is a temporary that lives until the end of the full expression, so it is still
  // there while Await polls its request.
  Reply GetData(HttpsOptions options) {
    return Await(HttpsNetwork(std::move(options)).Post(kGetDataPath, PlayerForm("ann")));
  }

  // The folder is declared first because the certificate is written into it, and it is destroyed
  // last.
  TemporaryDirectory folder;
  SaveService service;
  ListenOptions tls = MakeCertificate(folder / "server");
};

TEST_F(HttpsTest, CarriesALargeSaveAndRefusesAHugeOne) {
  const HttpServer server(tls, Service());
  HttpsNetwork client({server.Url(), tls.certificate});
  const std::string save = ObjectOfSize(200 * 1024);
  EXPECT_TRUE(Await(client.Post(kSaveDataPath, PlayerForm("ann", save))).ok);

  // The data alone is as long as the limit, and ObjectOfSize adds eight characters of JSON around
  // it, so the encoded body is certain to exceed the limit.
  const Reply huge =
      Await(client.Post(kSaveDataPath, PlayerForm("ann", ObjectOfSize(kMaxBodyBytes))));
  EXPECT_FALSE(huge.ok);
  // Finding the status in the text shows that the server's refusal reached the client, not merely
  // a broken connection.
  EXPECT_NE(huge.text.find("413"), huge.text.npos) << huge.text;
  EXPECT_TRUE(Await(client.Post(kGetDataPath, PlayerForm("ann"))).text == save);
}

TEST_F(HttpsTest, TrustsOnlyTheRightCertificateForTheRightHost) {
  const HttpServer server(tls, Service());
  // The three clients differ only in the certificate they are given: the server's own, none, and
  // another one made for the same address.
  EXPECT_TRUE(GetData({server.Url(), tls.certificate}).ok);
  EXPECT_FALSE(GetData({server.Url()}).ok);
  EXPECT_FALSE(GetData({server.Url(), MakeCertificate(folder / "stranger").certificate}).ok);

  const ListenOptions elsewhere = MakeCertificate(folder / "elsewhere", "DNS:saves.example.com");
  const HttpServer impostor(elsewhere, Service());
  EXPECT_FALSE(GetData({impostor.Url(), elsewhere.certificate}).ok);
}

TEST_F(HttpsTest, PlainHttpStaysOnLoopback) {
  const HttpServer server({"127.0.0.1:0"}, Service());
  EXPECT_TRUE(GetData({server.Url()}).ok);
  EXPECT_THROW(HttpServer({"0.0.0.0:0"}, Service()), std::runtime_error);
  // Two of these contain the loopback address without leading there: in one it is the start of a
  // longer domain name, in the other it is the user part before the @. Comparing only the
  // beginning of the URL would let both through.
  for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "example.com",
                          "http://127.0.0.1@example.com", "file:///etc/passwd"}) {
    EXPECT_THROW(HttpsNetwork({url}), std::runtime_error) << url;
  }
}

TEST_F(HttpsTest, ASecondServerCannotShareThePort) {
  const HttpServer server(tls, Service());
  // std::size counts the terminating zero, hence the minus one: eight characters go and the host
  // with its actual port remains. The second server therefore asks for the very port the first one
  // holds.
  tls.address = server.Url().substr(std::size("https://") - 1);
  EXPECT_THROW(HttpServer(tls, Service()), std::runtime_error);
}

TEST_F(HttpsTest, AServerThatIsDownIsAFailureNotAnEmptyReply) {
  // The server is a temporary, destroyed at the end of this statement, so the URL names a port
  // that it no longer serves.
  const std::string url = HttpServer(tls, Service()).Url();
  EXPECT_FALSE(GetData({url, tls.certificate}).ok);
}

TEST_F(HttpsTest, AServerThatHangsBlocksNoFrameAndTimesOut) {
  // Declared before the server because the handler refers to it. One count_down opens it for good
  // and so frees both waiting requests before the server is destroyed.
  std::latch released(1);
  const HttpServer server(tls, [&released](auto, auto) {
    released.wait();
    return Response{};
  });
  // Nothing can answer until the server is released, however slow the machine: a look that waited
  // for the answer would come back only when this client gives up, a minute on.
  HttpsNetwork patient({server.Url(), tls.certificate, 1min});
  const auto waiting = patient.Post(kGetDataPath, PlayerForm("ann"));
  EXPECT_FALSE(waiting->Poll());
  HttpsNetwork client({server.Url(), tls.certificate, 500ms});
  EXPECT_FALSE(Await(client.Post(kGetDataPath, PlayerForm("ann"))).ok);
  released.count_down();
}

TEST_F(HttpsTest, RedirectsErrorPagesAndFloodsAreFailures) {
  // The last case has status 200 and fails for its size alone: 2 << 20 is 2,097,152 bytes.
  for (const Response& garbage :
       {Response{302, ""}, {502, "<html>"}, {200, std::string(2 << 20, 'x')}}) {
    const HttpServer server(tls, [&garbage](auto, auto) { return garbage; });
    EXPECT_FALSE(GetData({server.Url(), tls.certificate}).ok) << garbage.status;
  }
}

}  // namespace
}  // namespace vantor
