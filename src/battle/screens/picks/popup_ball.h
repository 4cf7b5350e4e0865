#pragma once

#include <vector>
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
  /// The same, as a lesson: the tutorial's two lists then decide the next two balls given in the
  /// first battle, and a hand points at the reel.
  void Active(bool tutorial);
  void Refresh() override;

  /// Whether the next pick is the first or the second of the lesson.
  bool onTutorial_1 = false;
  bool onTutorial_2 = false;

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
  /// A lesson's first opening leads to its second, and the second ends it. Only the tutorial zone
  /// keeps them.
  void AdvanceTutorial();
  /// What the lesson gives in place of the drawn ball, in the first battle.
  BallType TutorialBall(BallType drawn) const;
  void BuildTutorialHint(Node& parent);

  PopupBallControl control;
  Ref<FadeGroup> cgBall;
  Ref<BallGroup> ballGroup;
  Ref<PanelBallInfo> panelBallInfo;
  Ref<Label> txtTaptoContinue;
  Ref<BallTile> flyingBall;
  Ref<Node> maskTutorial;
  Ref<Node> handTutorial;
  Ref<Node> txtTutorial;
  BallType drawn = BallType::B_1;
  /// The kinds given since it opened.
  std::vector<BallType> typeActive;
  bool CanContinue = false;
};

}  // namespace vantor
