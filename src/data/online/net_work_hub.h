#pragma once

#include <optional>
#include <string>

#include "data/online/net_work_control.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

class Canvas;
class FadeGroup;
class LabelLanguages;
class LoadingScene;
class UIButton;
class UiNetwork;

/// The sign-in screen. It signs the player in, loads their save or registers them, and sets the
/// loading screen on its last stretch. For the rest of the app's life it uploads every save, and
/// covers the game while there is no connection.
class NetWorkHub final : public SingletonBindAlive<NetWorkHub> {
 public:
  /// Makes the hub and its screens, over the loading screen, as a child of `parent`.
  static NetWorkHub& Build(Node& parent, LoadingScene& loading);

  /// Starts loading the player with that id, unless one is being or has been loaded.
  void PushUSer(std::string id);
  /// Keeps the compact save on this device, and uploads it.
  void PushData();

  void Start() override;
  void LateUpdate() override;

  /// Shows the no-internet popup whatever the connection.
  bool disconnect = false;

 private:
  void OnAwake() override;

  Routine SignInOnceOnline();
  void SignIn();
  void ProcessAuthentication(bool success);
  /// Whether the sign-in panel takes input, and what it says meanwhile.
  void SetRaycastSing(bool on, const char* status);

  Routine LoadPlayer();
  Routine CreatNewUser();
  /// Loads the save that an earlier run could not upload, which is newer than the server's.
  bool LoadUnsentSave();
  void FailToLoad(std::string_view reason);

  Routine AnimationLoadData();
  Routine GameStart();

  Ref<LoadingScene> loading;
  Ref<Canvas> canvas;
  Ref<UIButton> btnGuest;
  Ref<UIButton> btnGoogle;
  Ref<LabelLanguages> txtStatus;
  Ref<FadeGroup> cgSignin;
  Ref<FadeGroup> cgLoadData;
  Ref<Node> rectLoadData;
  Ref<UiNetwork> uiNetwork;

  /// There is one from the start of a load, unless that load fails.
  std::optional<NetWorkControl> control;
};

}  // namespace vantor
