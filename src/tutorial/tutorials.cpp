/*
 * Adds the tutorial objects to the scene and gives the home screen a hook that starts at most one
 * due tutorial per call. The hook leaves a running tutorial alone, and returns whether one has
 * charge after the call.
 */
#include "tutorial/tutorials.h"

#include "battle/level_manager.h"
#include "foundations/pools/resource_cache.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_home.h"
#include "tutorial/box_boss.h"
#include "tutorial/chains/ui_tutorial.h"
#include "tutorial/targets.h"
#include "tutorial/tutorial_hub.h"
#include "tutorial/tutorial_progress.h"
#include "tutorial/ui_tutorial_reward.h"

namespace vantor {
namespace {

constexpr int kFirstHomeTutorialZone = 2;
constexpr int kHeroUpgradeZone = 4;

/// Starts the first that is due of the tour, the shop box, the ability tree and the hero upgrade.
void StartDueHomeTutorial() {
  const int zone = DataDynamic::ZoneData().Zone;
  if (zone < kFirstHomeTutorialZone) return;

  UiTutorial& chains = *Screens().uiTutorial;
  // The order is a priority. Until the tour is completed nothing below it is tried, even when
  // BeginnerTutorialStatus() keeps the tour itself from starting.
  if (!IsCompleted(kTourTutorial)) {
    if (UiTutorial::BeginnerTutorialStatus()) chains.OnStartBeginner();
  } else if (UiTutorial::ShopTurorial()) {
    chains.StartTutorialShop();
  } else if (TutorialHub::IsAbilityTutorialDue()) {
    Level().tutorialHub->TutorialAbility();
  } else if (zone >= kHeroUpgradeZone && UiTutorial::HeroTutorial() && IsHomeOnTop()) {
    chains.StartTutorialHero();
  }
}

}  // namespace

bool IsHomeTutorialRunning() {
  return Screens().uiTutorial->IsRunningAtHome() || Level().tutorialHub->IsTeachingAbility();
}

void BuildTutorials(UiHub& hub) {
  ResourceCache::Load(BoxBoss::MakeTemplate());
  TutorialHub::Build(hub.GetNode());
  UiTutorial::Build(hub);
  UiTutorialReward::Build(hub);

  hub.uiHome->StartUp().runTutorial = [] {
    if (!IsHomeTutorialRunning()) StartDueHomeTutorial();
    // Asked again, because the line above may have started one or found nothing due.
    return IsHomeTutorialRunning();
  };
}

}  // namespace vantor
