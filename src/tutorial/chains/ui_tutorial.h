#pragma once

#include "engine/scene/behaviour.h"
#include "tutorial/tutorial_progress.h"

namespace vantor {

class BackKeyLock;
class Spotlight;
class UiHub;

/// The four scripted tutorials: the home tour, the shop box, the hero upgrade and the hero's skill.
/// Each leads the player from one control to the next, with every other touch and the back key
/// shut out, and first gives them whatever they need to afford it. One that is interrupted starts
/// again from the top in the next run of the app. It is never on the screen stack.
class UiTutorial final : public Behaviour {
 public:
  static void Build(UiHub& hub);

  // Whether each is due.
  static bool BeginnerTutorialStatus();
  static bool ShopTurorial();
  static bool HeroTutorial();
  static bool SkillTutorial();

  // Each does nothing while a chain is running.
  void OnStartBeginner() { StartAtHome(&UiTutorial::Tour); }
  void StartTutorialShop() { StartAtHome(&UiTutorial::ShopBox); }
  /// A player who has upgraded the hero already is spared it.
  void StartTutorialHero();

  /// From the call that starts a chain of the home until its last step.
  bool IsRunningAtHome() const { return runningAtHome; }

  void Start() override;

 private:
  /// Canvases are drawn in the camera's space already; a tutorial without one is worth a line.
  void SetCamera() const;

  using Chain = Routine (UiTutorial::*)();

  void StartAtHome(Chain chain);
  Routine RunAtHome(Chain chain);
  /// Shuts out the touches and the back key.
  void TakeOver();
  void Finish(TutorialId tutorial);

  Routine Tour();
  Routine ClaimFirstMission();
  Routine UpgradeFirstBall();

  Routine ShopBox();
  Routine OpenRareBox();
  Routine EquipNewBall();

  Routine HeroUpgrade();

  void OnBattleSetUp();
  Routine SkillLesson();

  Ref<Spotlight> spotlight;
  Ref<BackKeyLock> backKey;
  bool runningAtHome = false;
};

}  // namespace vantor
