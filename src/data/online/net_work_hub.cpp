/*
 * Takes the player from sign-in to the running game. Once the network is reachable it tries the
 * platform's sign-in; success, or the guest button, leads to PushUSer, which creates the control
 * and starts the load. The load ends in a restored save, a new registration or a failure that
 * reopens the panel. From then on each save event goes to the outbox, which LateUpdate drives
 * every frame.
 */
#include "data/online/net_work_hub.h"

#include "data/data_dynamic.h"
#include "data/language/label_languages.h"
#include "data/online/sign_in_control.h"
#include "data/online/ui_network.h"
#include "data/saving/data_manager.h"
#include "engine/render/canvas.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/loading/loading_scene.h"
#include "foundations/widgets/ui_button.h"
#include "platform/log.h"

namespace vantor {
namespace {

constexpr float kSignInDelaySeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;
// Two turns in two seconds, so one turn a second.
constexpr float kSpinDegrees = -720;
constexpr float kSpinSeconds = 2;
/// How long quitting waits for the server. The save is safe on this device either way.
constexpr std::chrono::milliseconds kLastUploadPatience(1500);

/// An empty text is no save, and no fault either.
bool LoadData(std::string_view text) {
  return !text.empty() && DataManager::Instance()->Factory().FillStringToData(text);
}

}  // namespace

void NetWorkHub::OnAwake() {
  btnGuest->SetUpEvent(*this, [this] { PushUSer(SignInControl::GetUserId()); });
  btnGoogle->SetUpEvent(*this, [this] { SignIn(); });
}

void NetWorkHub::Start() {
  Bus().AddListener(EventKey::EventPushData, *this, &NetWorkHub::PushData);
  Run(SignInOnceOnline());
}

void NetWorkHub::LateUpdate() {
  if (control) control->Outbox().Advance();
  // This runs every frame. The popup ignores a repeated Push or Pop, so nothing restarts.
  if (disconnect || !NetWorkControl::Network()) {
    uiNetwork->Push();
  } else {
    uiNetwork->Pop();
  }
}

void NetWorkHub::PushData() {
  // Until a player is being loaded there is no outbox to take the save.
  if (!control) return;
  control->Outbox().Send(DataManager::Instance()->Factory().ConvertDataToSave());
  // No further frames will advance the outbox once the app quits, so this waits here, for 1.5
  // seconds at most.
  if (Engine::Current().IsQuitting()) control->Outbox().Flush(kLastUploadPatience);
}

Routine NetWorkHub::SignInOnceOnline() {
  SetRaycastSing(false, "Signing in...");
  co_await RealSeconds(kSignInDelaySeconds);
  co_await Until(&NetWorkControl::Network);
  SignIn();
}

void NetWorkHub::SignIn() {
  SetRaycastSing(false, "Signing in...");
  // The answer may come later, so the callback holds a Ref and checks it instead of relying on a
  // bare `this`.
  SignInControl::InitSignIn([hub = Ref(this)](bool success) {
    if (hub) hub->ProcessAuthentication(success);
  });
}

void NetWorkHub::ProcessAuthentication(bool success) {
  if (!success) {
    Log::Info("ProcessAuthentication false");
    SetRaycastSing(true, "Choose how to play");
    return;
  }
  Log::Info("ProcessAuthentication");
  DataDynamic::DataSetting().GoogleSigned = true;
  PushUSer(SignInControl::GetUserId());
}

void NetWorkHub::SetRaycastSing(bool on, const char* status) {
  canvas->SetTakesInput(on);
  txtStatus->SetText(status);
}

void NetWorkHub::PushUSer(std::string id) {
  // A second press, or a late sign-in answer, must not replace the control while a load is using
  // it.
  if (control) return;
  SetRaycastSing(false, "Signing in...");
  // The settings take the id first, because the next line moves it away.
  DataDynamic::DataSetting().SetId(id);
  control.emplace(std::move(id));
  Run(LoadPlayer());
}

Routine NetWorkHub::LoadPlayer() {
  Reply reply;
  co_await control->GetInfoPlayer(reply);
  if (!reply.ok) {
    FailToLoad(reply.text);
  } else if (LoadUnsentSave() || LoadData(reply.text)) {
    co_await AnimationLoadData();
    co_await GameStart();
  } else if (reply.text.empty()) {
    Log::Info("callbackNewUser");
    co_await CreatNewUser();
  } else {
    FailToLoad("The server's reply is not a save");
  }
}

Routine NetWorkHub::CreatNewUser() {
  Reply reply;
  co_await control->CreatUser(reply);
  if (reply.ok) Bus().Dispatch(EventKey::EventSignCompleted{});
  // An ok reply with no text does not count as a registration.
  if (!reply.ok || reply.text.empty()) {
    FailToLoad(reply.ok ? "The server did not confirm the registration" : reply.text);
    co_return;
  }
  DataDynamic::DataSetting().SetSignStatus(true);
  co_await GameStart();
}

bool NetWorkHub::LoadUnsentSave() {
  if (!LoadData(control->Outbox().Unsent())) return false;
  // Sends the restored save again, since the server does not have it yet.
  PushData();
  return true;
}

void NetWorkHub::FailToLoad(std::string_view reason) {
  Log::Error("Could not load the player: {}", reason);
  // Clearing the control is what lets PushUSer accept another try.
  control.reset();
  SetRaycastSing(true, "Your progress could not be loaded");
}

Routine NetWorkHub::AnimationLoadData() {
  Tween::Fade(*cgSignin, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  Tween::Fade(*cgLoadData, 1, kFadeSeconds);
  Tween::Rotate(*rectLoadData, kSpinDegrees, kSpinSeconds)
      .Ease(Ease::Linear)
      .Relative()
      .Loops(Tween::kForever);
  if (NetWorkControl::Network()) NetWorkControl::InitAppServices();
  co_await Seconds(kFadeSeconds);
}

Routine NetWorkHub::GameStart() {
  // The spin loops forever and would go on turning behind the game.
  Tween::KillOf(*rectLoadData);
  Tween::Fade(*cgLoadData, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  // A new player comes here without AnimationLoadData, so the sign-in panel may still be showing.
  Tween::Fade(*cgSignin, 0, kFadeSeconds);
  Tween::Fade(loading->Panel(), 1, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  canvas->GetNode().SetActive(false);
  loading->LoadSlider();
}

}  // namespace vantor
