/*
 * Decides when a tutorial is due and frames its run. Chains of the home go through StartAtHome,
 * which admits one at a time, waits for the home to be in view and then takes over the input;
 * Finish records the result and gives the input back. The skill lesson starts from the battle's
 * Playing event instead and waits for a turn in which the skill can be fired.
 */
#include "tutorial/chains/ui_tutorial.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"
#include "engine/render/canvas.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/back_key_lock.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/ui_button.h"
#include "home/shell/ui_home.h"
#include "platform/log.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/targets.h"

namespace vantor {
namespace {

constexpr int kSkillZone = 3;
constexpr float kSkillPauseSeconds = 1;

/// Whether it is the player's turn, with nothing over the HUD and a skill to fire.
bool CanFireSkill() {
  // All of these must hold at the same moment. The lesson keeps testing them, so a popup over the
  // HUD merely delays it.
  return Level().waveView->Status() == WaveStatus::UnlockControl && Manager().IsPlaying() &&
         Screens().UiGameOnActive() && Level().playerView->heroSkill->GetCanActive();
}

}  // namespace

void UiTutorial::Build(UiHub& hub) {
  Node& node = hub.GetNode().AddChild("UiTutorial");
  auto& tutorial = node.Add<UiTutorial>();
  tutorial.spotlight = Spotlight::Build(node, {SortingLayer::Tutorial, 0});
  tutorial.backKey = node.Add<BackKeyLock>();
  // Off until TakeOver, so that the back key keeps its usual work outside a tutorial.
  tutorial.backKey->SetEnabled(false);
  hub.uiTutorial = tutorial;
}

void UiTutorial::Start() {
  SetCamera();
  Bus().AddListener(EventKey::Playing, *this, &UiTutorial::OnBattleSetUp);
}

void UiTutorial::SetCamera() const {
  if (!GetNode().GetInChildren<Canvas>()) Log::Info("{} Null Canvas", GetNode().Name());
}

bool UiTutorial::BeginnerTutorialStatus() {
  return DataDynamic::TutorialData().CanShowTutorial(kTourTutorial);
}

bool UiTutorial::ShopTurorial() {
  return !IsCompleted(kShopBoxTutorial) && DataDynamic::ZoneData().Zone >= 2;
}

bool UiTutorial::HeroTutorial() {
  // Strictly above 2, so zone 3 is the first to qualify, one later than for the shop box.
  return !IsCompleted(kHeroUpgradeTutorial) && DataDynamic::ZoneData().Zone > 2;
}

bool UiTutorial::SkillTutorial() {
  const ZoneState& progress = DataDynamic::ZoneData();
  // Tied to a single zone: a player whose zone has moved on to 4 is no longer offered the lesson.
  return !IsCompleted(kHeroSkillTutorial) && progress.Zone == kSkillZone && progress.Wave == 0;
}

void UiTutorial::StartAtHome(Chain chain) {
  // Sets the flag and tests its old value in one go. A second refresh during the wait below
  // therefore returns here and does not start another chain.
  if (std::exchange(runningAtHome, true)) return;
  // Closes the home at once, since the spotlight starts blocking only when the home is in view.
  Screens().uiHome->SetRaycaster(false);
  Run(RunAtHome(chain));
}

Routine UiTutorial::RunAtHome(Chain chain) {
  // The refresh that started it has yet to end, and may have come from a popup or behind the fade.
  co_await NextFrame();
  co_await Until(IsHomeInView);
  TakeOver();
  co_await (this->*chain)();
}

void UiTutorial::TakeOver() {
  spotlight->SetBlocking(true);
  backKey->SetEnabled(true);
}

void UiTutorial::Finish(TutorialId tutorial) {
  // Comes before the flag is cleared, so that by the time another chain may start, this one no
  // longer counts as due.
  MarkCompleted(tutorial);
  spotlight->SetBlocking(false);
  backKey->SetEnabled(false);
  runningAtHome = false;
}

void UiTutorial::OnBattleSetUp() {
  const bool isFreshRun = Manager().ModeNormal() && !Level().loadRezone;
  if (Manager().ShowTutorial && isFreshRun && SkillTutorial()) Run(SkillLesson());
}

Routine UiTutorial::SkillLesson() {
  // Wakes for either of two reasons, which the next line tells apart. Without the first, leaving
  // the battle early would keep this routine waiting for a skill.
  co_await Until([] { return !Manager().IsInBattle() || CanFireSkill(); });
  if (!Manager().IsInBattle()) co_return;

  TakeOver();
  // Taken only after the early return above, which therefore has no lock to release.
  InputManager::Instance()->SetTutorialLock(true);
  co_await RealSeconds(kSkillPauseSeconds);

  const Ref<Node> skill = Screens().uiGamePlay->TfSkill();
  co_await spotlight->Explain(skill->WorldRect(), HoleShape::Circle,
                              "Your hero has a skill!\nIt recharges wave by wave.");
  co_await spotlight->Press(*skill->Get<UIButton>(), "Use it now!");
  InputManager::Instance()->SetTutorialLock(false);
  Finish(kHeroSkillTutorial);
}

}  // namespace vantor
