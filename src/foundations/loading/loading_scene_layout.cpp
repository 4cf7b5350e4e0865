/*
 * Builds the loading screen from back to front: backdrop, logo with its effects, then the panel
 * with slider and label. The `LoadingScene` component is added before its references are filled,
 * so its `OnAwake` cannot count on them.
 */
#include "foundations/decor/bling.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/kit/displays.h"
#include "foundations/loading/loading_scene.h"

namespace vantor {

LoadingScene& LoadingScene::Build(Node& scene) {
  Node& sheet = kit::Sheet(scene, "LoadingScene", kSortOrder, SortingLayer::Tutorial);
  kit::Panel(sheet, kit::Fill(), "ui/brand/loading").GetNode().Add<TouchBlocker>();

  Image& logo = kit::Icon(sheet, "ui/brand/logo", kit::Top(0, -480, 920, 360));
  logo.GetNode().Add<LogoAnim>();
  AutoStartShinyEffect::AddTo(logo);
  BlingHub::Build(logo.GetNode(), 5).PlayAnim();

  Node& panel = kit::Group(sheet, "Loading", kit::Bottom(0, 180, 840, 200));
  auto& loading = sheet.Add<LoadingScene>();
  // This group spans the whole sheet and is what `Load` fades out at the end; the one on the panel
  // covers just the slider and its label.
  loading.canvas = sheet.Add<FadeGroup>();
  loading.effectHub = sheet.Add<ShinyEffectHub>();
  loading.cgLoading = panel.Add<FadeGroup>(0.f);
  loading.slideLoading = kit::Bar(panel, kit::Centre(0, 0, 840, 60));
  // Set from the left, so that the word stands still while the dots come and go.
  loading.tmpPro =
      kit::Text(panel, "LOADING .", kit::Centre(110, 84, 500, 70), kit::kButton.Left());
  return loading;
}

}  // namespace vantor
