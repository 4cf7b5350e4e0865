#pragma once

#include <array>
#include "battle/screens/fading_screen.h"
#include "battle/screens/picks/powerup_offers.h"

namespace vantor {

class PowerupGroup;
class UIButton;
class UiHub;

/// Offers three powerups, of which the player takes one for the rest of the run. One opening serves
/// every pick that waits. `PopCalback` tells when it has closed.
class PopupPowerup final : public FadingScreen {
 public:
  static constexpr int kRedrawGems = 20;
  static void Build(UiHub& hub);

  /// It has opened in this battle.
  bool FirstSelect = false;

  void Poolling() { FirstSelect = false; }
  /// Does nothing over the home screen. With nothing left to offer it counts as closed at once.
  void Active() override;
  void Refresh() override;

 private:
  void BuildTutorialHint(Node& parent);
  void Opened() override { StartSelection(); }
  void Hidden() override;
  void Closed() override;
  PowerupType Shown(std::size_t slot) const;
  void StartSelection();
  void LockButton(bool state);
  void ShowTutorialHint(bool shown);
  void EventButtonReset();
  void EventButtonClose();
  void SelectPowerup(std::size_t slot);
  void Take(std::size_t slot);

  PowerupOffer offer;
  std::array<Ref<PowerupGroup>, PowerupOffer::kSlots> powerupGroups;
  Ref<UIButton> btnReset;
  Ref<UIButton> btnClose;
  Ref<Node> maskTutorial;
  Ref<Node> hintTutorial;
  Ref<Node> handTutorial;
  /// The unlock of the buttons, or the take that a tap has begun.
  Tween pending;
  Tween hint;
  bool onTutorial = false;
};

}  // namespace vantor
