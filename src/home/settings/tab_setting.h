#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "home/shell/home_canvas.h"

namespace vantor {

class FadeGroup;
class UISetting;
class UiHome;

/// The settings page: the switches, the account, the version and the credits.
class TabSetting final : public Component, public IHomeCanvas {
 public:
  static void Build(UiHome& home);

  int GetIndex() const override { return kSettingsPage; }
  void OnChanger() override;
  void Preview() override { OnChanger(); }
  void Disable() override { HideCredits(); }

 private:
  void BuildCredits(Node& page);
  void PlayCredits();
  void HideCredits();

  Ref<UISetting> switches;
  Ref<FadeGroup> cgCredits;
  Ref<Node> rtCreditDes;
  Tween roll;
};

}  // namespace vantor
