#pragma once

#include "data/kinds/hero_type.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantor {

class FadeGroup;
class Image;
class Label;
class UIButton;
class UIHeroes;

namespace kit {
class ProgressBar;
}

/// One hero of the roster. A tap opens the hero's popup; the small button under it unfolds a panel
/// with Select and Upgrade, or with Unlock.
class CardHero final : public Component {
 public:
  static CardHero& Build(UIHeroes& view, Node& shelf, HeroType type, float x);

  void UpdateUI();
  void CloseOptions();

 private:
  void BuildOptions();
  void OpenOptions();
  void OpenPopup() const;
  void Select();
  void Unlock();

  Ref<UIHeroes> view;
  HeroType heroType = HeroType::H1;
  Ref<Image> background;
  Ref<Image> portrait;
  Ref<Node> tick;
  Ref<Label> txtLevel;
  Ref<kit::ProgressBar> progress;
  Ref<FadeGroup> options;
  Ref<UIButton> btnSelect;
  Ref<UIButton> btnUpgrade;
  Ref<UIButton> btnUnlock;
  Tween unfolding;
  bool isOpeningOption = false;
};

}  // namespace vantor
