#pragma once

#include "foundations/screens/ui_base_view.h"

namespace vantor {

class Image;
class Label;
class UIButton;
class UiHub;

/// The run's one second chance, offered against a countdown: all HP and a swept board for gems, or
/// half the HP for a video. Whatever is decided first stands.
class PopupRevive final : public UiPopup {
 public:
  static constexpr int kPriceGems = 100;
  static void Build(UiHub& hub);

  /// A hero who holds the revive powerup uses that instead, and nothing opens.
  void Active() override;
  void InStart() override;
  void InEnd() override;
  void OutStart() override { Decide(); }

 private:
  static constexpr int kCountDownSeconds = 10;

  void ShowTimeLeft(float seconds);
  /// Stops the clock; false if the outcome was settled already.
  bool Decide();
  void Close();
  void EventReviveByGem();
  void EventReviveByAds();
  void Revival(bool isByAds);

  Ref<Image> fillCircle;
  Ref<Image> imgHero;
  Ref<Label> timeCountText;
  Ref<Label> txtClose;
  Ref<UIButton> btnClose;
  Ref<UIButton> btnAds;
  Ref<UIButton> btnGem;
  Tween sCountDown;
  Tween tClose;
  bool ignoreClose = false;
};

}  // namespace vantor
