#pragma once

#include "battle/screens/fading_screen.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

class BallHubInfo;
class Label;
class UIButton;
class UiHub;

/// Stops the battle, shows the powerups and balls that the run holds, and offers to go on, to
/// leave, or to switch the music.
class UiPause final : public FadingScreen {
 public:
  static void Build(UiHub& hub);
  UiPause() : FadingScreen(0.1f) {}

  /// The battle is at a point where it may not be paused.
  bool lockPause = false;

  /// Opens it, if a battle is running with nothing over its HUD and may be paused.
  void Active() override;
  void Refresh() override;
  void Start() override;

  BallHubInfo* BallInfo() const { return ballInfo.Get(); }

 private:
  static constexpr int kCellsPerRow = 5;

  void Opened() override;
  void Hidden() override;
  void Closed() override;
  void AddPowerupCell(PowerupType type, int index);
  void EventButtonSound();

  Ref<BallHubInfo> ballInfo;
  Ref<UIButton> btnResume;
  Ref<UIButton> btnHome;
  Ref<UIButton> btnSound;
  Ref<Label> txtTitle;
  Ref<Label> txtNoPowerups;
  Ref<Node> tfParentContent;
  Tween sTitle;
};

}  // namespace vantor
