#include "foundations/loading/loading_scene.h"

#include <fmt/format.h>

#include <optional>

#include "engine/render/canvas.h"
#include "engine/time.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/displays.h"

namespace vantor {
namespace {

constexpr float kSliderSeconds = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr int kFramesPerDot = 25;
/// What the loading screen's frames spare for making the screens beneath ready.
constexpr std::chrono::microseconds kWarmUpEachFrame{3000};
/// How long it may stay up past its slider while the screens beneath are made ready. That takes
/// well under the slider's time on a quiet machine, and without it a busy machine would make the
/// rest in the home's first frames.
constexpr double kLongestWarmUpWaitSeconds = 2;
constexpr int kSceneCount = static_cast<int>(SceneDefine::MainGame) + 1;

}  // namespace

void LoadingScene::OnAwake() {
  Bus().AddListener(*this, &LoadingScene::InitToLoad);
  Bus().AddListener<EventKey::FinishPreloadScene>(*this, &LoadingScene::FinishPreloadObject);
}

void LoadingScene::Start() { effectHub->PlayEffect(); }

void LoadingScene::InitToLoad(const EventKey::LoadLevel& request) {
  SetRaycaster(false);
  slideLoading->SetFill(0);
  preloadObject = false;
  Run(Load(request.level));
}

Routine LoadingScene::Load(int sceneIndex) {
  Scene::Current().LoadLater(sceneIndex);
  std::optional<double> preloadedAt;
  const auto warming = [&] {
    if (!preloadObject) return true;
    if (!preloadedAt) preloadedAt = Time::RealNow();
    return !screensBeneath.IsMade() && Time::RealNow() - *preloadedAt < kLongestWarmUpWaitSeconds;
  };
  do {
    StepLabel();
    screensBeneath.Step(kWarmUpEachFrame);
    co_await NextFrame();
  } while (Scene::Current().IsLoading() || slideLoading->Fill() < 1 || warming());
  Tween::Fade(*canvas, 0, kFadeSeconds).OnComplete([this] { LoadCompleted(); });
}

void LoadingScene::StepLabel() {
  const int extraDots = ++frames / kFramesPerDot % 3;
  tmpPro->SetText(
      fmt::format("LOADING . {} {}", extraDots > 0 ? "." : "", extraDots > 1 ? "." : ""));
}

void LoadingScene::LoadSlider() {
  // The player's save is in by now, so the screens beneath show much of what they will show. They
  // are warmed in the order of the scene, which builds the home first.
  Bus().Dispatch(SaveArrived{screensBeneath});
  for (const Canvas* canvas : Scene::Current().Stage().GetAllInChildren<Canvas>()) {
    if (canvas->IsRoot()) screensBeneath.Add(canvas->GetNode());
  }
  slideLoading->SetFill(0);
  Tween::Fill(*slideLoading, 1, kSliderSeconds).OnComplete([this] { FinishPreloadObject(); });
}

void LoadingScene::FinishPreloadObject() {
  effectHub->KillEffect();
  preloadObject = true;
}

void LoadingScene::SetRaycaster(bool on) { GetNode().Get<Canvas>()->SetTakesInput(on); }

void LoadingScene::LoadCompleted() {
  completed.Emit();
  GetNode().Destroy();
}

void LogoAnim::OnEnable() {
  constexpr float kSwollenScale = 1.05f;
  constexpr float kBreathSeconds = 1;
  idle.Kill();
  GetNode().SetScale(1);
  idle = Tween::Scale(GetNode(), kSwollenScale, kBreathSeconds)
             .Ease(Ease::Linear)
             .Loops(Tween::kForever, Loop::BackAndForth);
}

void SceneSwitcher::SwitchScene() {
  Scene& scene = Scene::Current();
  scene.Load((scene.LoadedIndex() + 1) % kSceneCount);
}

}  // namespace vantor
