#pragma once

#include "battle/screens/fading_screen.h"
#include "battle/screens/picks/ball_draw.h"

namespace vantor {

class BallGroup;
class BallTile;
class Label;
class PanelBallInfo;
class UiHub;

/// Pays a run level with a ball: a reel lands on one of the equipped kinds, which is then described
/// and joins the volley. The player can only watch, or cut the reel short. `PopCalback` tells when
/// it has closed.
class PopupBall final : public FadingScreen {
 public:
  static void Build(UiHub& hub);

  PopupBallControl& Control() { return control; }

  /// Does nothing over the home screen.
  void Active() override;
  void Refresh() override;

 private:
  void Opened() override { StartSelection(); }
  void Hidden() override;
  void Closed() override;
  void StartSelection();
  void EventButtonContinue();
  /// Carries the ball from the reel to the panel that describes it.
  void PresentBall();
  void SelectBall();
  void EventButtonClose();

  PopupBallControl control;
  Ref<FadeGroup> cgBall;
  Ref<BallGroup> ballGroup;
  Ref<PanelBallInfo> panelBallInfo;
  Ref<Label> txtTaptoContinue;
  Ref<BallTile> flyingBall;
  BallType drawn = BallType::B_1;
  BallType granted = BallType::B_1;
  bool CanContinue = false;
};

}  // namespace vantor
