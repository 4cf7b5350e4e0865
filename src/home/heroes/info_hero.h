#pragma once

#include <array>

#include "data/kinds/hero_type.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"

namespace vantor {

struct HeroContainer;
class FadeGroup;

/// One tab of the hero popup.
class BaseInfoHero : public Component {
 public:
  static constexpr std::array kTitles = {"Stats", "Skill", "Passive", "Reborn"};

  /// The four tabs in the order of their titles, each filling the area.
  static std::array<Ref<BaseInfoHero>, kTitles.size()> BuildAll(Node& area);

  /// Something was bought for the hero.
  Signal<> bought;

  void ActiveCanvas();
  void DeactiveCanvas();
  void UpdateUI(HeroType type);

 protected:
  virtual void Build() = 0;
  virtual void Draw(const HeroContainer& hero) = 0;

  HeroType heroType = HeroType::H1;

 private:
  Ref<FadeGroup> canvasGroup;
  Tween tFade;
};

}  // namespace vantor
