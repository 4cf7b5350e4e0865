/*
 * Ties one player's server requests to the outbox that uploads their saves. Fetching and
 * registering both go through one wait, which polls the request once a frame and always ends with
 * a reply: the server's, or a failed one after ten seconds.
 */
#include "data/online/net_work_control.h"
#include "battle/developer_switches.h"

#include "data/build_info.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {
namespace {

constexpr double kPatienceSeconds = 10;

const Platform& ThePlatform() { return Engine::Current().GetPlatform(); }

}  // namespace

// The outbox uses the uid and the address of `requests`, so `requests` must be declared before it
// and must not move afterwards.
NetWorkControl::NetWorkControl(std::string playerId)
    : requests{*ThePlatform().network, std::move(playerId), BuildInfo::Current().version},
      outbox(*ThePlatform().store, requests.uid,
             std::bind_front(&ServerRequests::SaveData, &requests)) {}

bool NetWorkControl::Network() { return ThePlatform().network->Reachable(); }

void NetWorkControl::InitAppServices() {
  // A value here is the fault; an empty result means that all is well.
  if (const auto status = ThePlatform().device->CheckAppServices()) {
    Log::Error("Could not resolve the app services' dependencies: {}", *status);
  }
}

Routine NetWorkControl::GetInfoPlayer(Reply& reply) {
  // The id is the player's only credential.
  if (Switches().toolHack) Log::Info("GetInfoPlayer **** Version {}", requests.version);
  return WaitInternet(requests.GetData(), reply);
}

Routine NetWorkControl::CreatUser(Reply& reply) { return WaitInternet(requests.Submit(), reply); }

Routine NetWorkControl::WaitInternet(std::unique_ptr<Request> request, Reply& reply) {
  const double deadline = Time::Now() + kPatienceSeconds;
  // Polling comes before the look at the clock, so an answer that is ready in the last frame still
  // counts.
  std::optional<Reply> answer;
  while (!(answer = request->Poll()) && Time::Now() < deadline) co_await NextFrame();
  reply = answer.value_or(Reply{false, "The server did not answer in time"});
}

}  // namespace vantor
