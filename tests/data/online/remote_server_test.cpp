/*
 * Plays the whole game against a real HTTPS server and checks that progress outlasts quitting and
 * an outage. The save service lives apart from the server, so a new server still knows the
 * players.
 */
#include "data/data_dynamic.h"
#include "playtest/game_fixture.h"
#include "server/http_server.h"
#include "server/player_forms.h"
#include "server/test_certificate.h"

namespace vantor {
namespace {

/// The whole game against a real server, over TLS on loopback.
class RemoteServerTest : public GameFixture {
 protected:
  RemoteServerTest() {
    StartServer();
    // Keeps the address of the first start without its scheme, so a later StartServer listens
    // where the game already looks. The 1 is for the literal's terminating zero.
    listen.address = server->Url().substr(std::size("https://") - 1);
    options.game.serverUrl = server->Url();
    options.game.caFile = listen.certificate;
    options.noTutorial = true;
  }

  void StartServer() { server.emplace(listen, std::bind_front(&SaveService::Handle, &service)); }

  TemporaryDirectory folder;
  ListenOptions listen = MakeCertificate(folder / "server");
  SaveService service;
  std::optional<HttpServer> server;
};

TEST_F(RemoteServerTest, TheLastSaveArrivesBeforeTheGameHasQuit) {
  UntilLoaded();
  DataDynamic::StoreData().Gem = 77;
  const Form player = PlayerForm(DataDynamic::DataSetting().CurrentIDSigned);
  const std::string state = State();
  Quit();
  // Asks the service directly after Quit, so a save still on its way would be missing.
  EXPECT_EQ(service.Handle(protocol::kGetDataPath, EncodeForm(player)).body, state);
}

TEST_F(RemoteServerTest, ProgressOutlastsAnOutage) {
  Allow("Could not load the player");
  UntilLoaded();
  DataDynamic::StoreData().Gem = 77;
  server.reset();
  Restart();
  Until("could not be loaded");

  StartServer();
  Tap("Sign in");
  UntilLoaded();
  EXPECT_EQ(DataDynamic::StoreData().Gem, 77);
}

}  // namespace
}  // namespace vantor
