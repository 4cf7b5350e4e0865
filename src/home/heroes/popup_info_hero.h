#pragma once

#include <array>
#include <optional>

#include "foundations/screens/ui_base_view.h"
#include "home/heroes/info_hero.h"

namespace vantor {

class HeroPortrait;
class UIButton;
class UiHub;

namespace kit {
class TabButton;
}

/// All about one hero, who can be unlocked, selected and improved here.
class PopupInfoHero final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  using UiPopup::Active;
  void Active(HeroType type);

  void InStart() override;

 private:
  void UpdateUI();
  void ActivePage(std::size_t index);
  void Select();
  void Unlock();
  /// Shows a change to the hero, here and in the view beneath.
  void Celebrate();

  HeroType heroType = HeroType::H1;
  std::optional<std::size_t> idActive;
  Ref<HeroPortrait> portrait;
  std::array<Ref<BaseInfoHero>, BaseInfoHero::kTitles.size()> tabs;
  std::array<Ref<kit::TabButton>, BaseInfoHero::kTitles.size()> tabButtons;
  Ref<UIButton> btnSelect;
  Ref<UIButton> btnUnlock;
};

}  // namespace vantor
