#pragma once

#include "engine/render/warm_up.h"
#include "foundations/events/event_key.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

class FadeGroup;
class Label;
class ShinyEffectHub;

namespace kit {
class ProgressBar;
}

/// Sent once the player's save is in, just before the screens beneath are warmed. A screen that
/// knows by then what it will first show may set that up, where doing so twice changes nothing of
/// what it shows, so that its pictures are made during loading as well. What is not yet dressed,
/// or not shown, may name its pictures instead.
struct SaveArrived {
  WarmUp& ahead;
};

/// The indices of the game's scenes.
enum class SceneDefine { Loading, MainGame };

/// Covers the start of the game while the main scene loads beneath it and the player signs in. It
/// fades away once the scene has loaded and its slider has run.
class LoadingScene : public SingletonBindAlive<LoadingScene> {
 public:
  /// The order of its canvas, on the tutorial layer: above all of the main scene.
  static constexpr int kSortOrder = 200;

  static LoadingScene& Build(Node& scene);
  /// The request that it answers; the caller sends it.
  static EventKey::LoadLevel LoadScene(bool isInit, int level) { return {isInit, level}; }

  /// It has faded away, and is about to be destroyed.
  Signal<> completed;

  /// The slider and its label, which the sign-in fades in. They start unseen.
  FadeGroup& Panel() const { return *cgLoading; }
  /// Runs the slider from empty to full, which marks the preload done.
  void LoadSlider();
  void FinishPreloadObject();
  bool PreloadObject() const { return preloadObject; }
  /// Whether it takes touches.
  void SetRaycaster(bool on);

  void Start() override;

 protected:
  void OnAwake() override;

 private:
  void InitToLoad(const EventKey::LoadLevel& request);
  Routine Load(int sceneIndex);
  void StepLabel();
  void LoadCompleted();

  Ref<FadeGroup> canvas;
  Ref<FadeGroup> cgLoading;
  Ref<kit::ProgressBar> slideLoading;
  Ref<Label> tmpPro;
  Ref<ShinyEffectHub> effectHub;
  /// The screens of the main scene, made ready beneath it.
  WarmUp screensBeneath;
  int frames = 0;
  bool preloadObject = false;
};

/// Makes its node swell and shrink gently.
class LogoAnim : public Component {
 public:
  void OnEnable() override;
  void Kill() { idle.Kill(); }

 private:
  Tween idle;
};

/// Loads the scene after the present one at once; after the last, the first.
struct SceneSwitcher {
  static void SwitchScene();
};

}  // namespace vantor
