/*
 * Runs a battle's turns as a chain of steps. SetState raises a flag in the reaction controller,
 * the matching reaction passes CheckState once, and the step's method does its work and asks for
 * the next step, at once, from a routine after a wait, or through a callback from Then. The circle
 * runs from IgnoreWave through spawning, debuffs, the shot, the drops, the picks and the enemies'
 * actions back to IgnoreWave. It pauses at UnlockControl until something outside asks for a step.
 * Poolling must run between battles, as it voids waits and callbacks of the old one.
 */
#include "battle/turns/wave_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/pause/ui_pause.h"
#include "battle/screens/picks/popup_ball.h"
#include "battle/screens/picks/popup_powerup.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/items/item_hub.h"
#include "enemies/enemies_action_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/time.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/reactions/reaction_controller.h"
#include "foundations/screens/ui_hub.h"
#include "platform/log.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kHazardSeconds = 0.2f;
constexpr float kFirstSpawnSeconds = 0.5f;
constexpr float kSpawnSeconds = 1;
constexpr float kStrikeSettleSeconds = 0.5f;
constexpr float kLastBlowSeconds = 0.25f;
/// Well beyond the longest flight of a claimed item, which crosses the screen in under 2 s.
constexpr float kLongestClaimSeconds = 6;

EnemiesActionManager& Phases() { return *Level().enemiesActionManager; }
PlayerView& Hero() { return *Level().playerView; }
UiGamePlay& Hud() { return *Screens().uiGamePlay; }

/// Whether a frozen or static enemy stands in the row next to the hero.
bool IsWaveHeld() {
  // One such enemy is enough to hold the whole wave.
  return std::ranges::any_of(Level().gird->listNote, [](const Ref<GirdNote>& cell) {
    return cell->Out() && cell->enemy && cell->enemy->DebuffControl().IgnoreWave();
  });
}

bool BallsAreHome() { return !Level().ballHub->HasBall(); }
bool ItemsHaveLanded() { return !Level().itemHub->HasItem(); }

}  // namespace

WaveView& BuildTurnLoop(Node& parent) {
  Node& node = parent.AddChild("TurnLoop");
  // The controller is added first because the loop's constructor takes it.
  return node.Add<WaveView>(node.Add<ReactionController>());
}

WaveView::WaveView(ReactionController& rt) : rt(rt) {}

void WaveView::OnCreate() {
  using S = WaveStatus;
  // None and WaitPlayerAttack have no entry, so asking for either runs no method and leaves the
  // status as it was.
  constexpr std::pair<WaveStatus, Step> kSteps[] = {
      {S::IgnoreWave, &WaveView::IgnoreWave},
      {S::AddWave, &WaveView::AddWave},
      {S::SpawnUnitAndEnemies, &WaveView::SpawnUnitAndEnemies},
      {S::DebuffCheck, &WaveView::DebuffCheck},
      {S::EventStartWave, &WaveView::EventStartWave},
      {S::PassiveHero, &WaveView::PassiveHero},
      {S::UnlockControl, &WaveView::UnlockControl},
      {S::ClaimItem, &WaveView::ClaimItem},
      {S::CheckWin, &WaveView::CheckWin},
      {S::SelectBall, &WaveView::SelectBall},
      {S::SelectPowerup, &WaveView::SelectPowerup},
      {S::BossSkill, &WaveView::BossSkill},
      {S::UnitSkill, &WaveView::UnitSkill},
      {S::BossAttack, &WaveView::BossAttack},
      {S::UnitAttack, &WaveView::UnitAttack},
      {S::CheckLose, &WaveView::CheckLose},
      {S::Reviva, &WaveView::Reviva},
      {S::BossMove, &WaveView::BossMove},
      {S::UnitMove, &WaveView::UnitMove},
      {S::LockAll, &WaveView::LockAll},
  };
  // The parameter ids are the enum's values, so each status gets one, even those without a step;
  // Poolling sets the one for None.
  for (int id = 0; id < std::ssize(kWaveStatusNames); ++id) {
    rt->AddParameter(id, ParameterType::Boolean);
  }
  for (const auto& [watched, step] : kSteps) Subscribe(watched, step);

  // This event clears only the wave numbers, while the one below resets the loop as a whole.
  Bus().AddListener(EventKey::ResetWave, *this, [this] { model.ResetWave(); });
  Bus().AddListener(EventKey::None, *this, &WaveView::Poolling);
}

void WaveView::Subscribe(WaveStatus watched, Step step) {
  // The reaction fires on the flag, but the step is entered only if the guard accepts it. That is
  // what lets a step start a routine without starting it again on the next frame.
  rt->AddReaction({{watched, CompareType::BooleanTrue}}, [this, watched, step] {
    if (CheckState(watched)) (this->*step)();
  });
}

void WaveView::SetState(WaveStatus next) {
  if (Manager().IsInBattle()) rt->SetBool(next, true);
}

bool WaveView::CheckState(WaveStatus next) {
  // LockAll is final: once it is entered no request gets through, and only Poolling, which writes
  // the status directly, leads out of it.
  if (next == status || status == WaveStatus::LockAll || !Manager().IsInBattle()) return false;
  status = next;
  return true;
}

std::function<void()> WaveView::Then(WaveStatus next) {
  // The battle's number is copied when the callback is made. If it was made in battle 3 and
  // Poolling has since raised the count to 4, calling it does nothing.
  return [this, next, askedIn = battle] {
    if (askedIn == battle) SetState(next);
  };
}

void WaveView::Poolling() {
  // Stopping the routines ends the loop's own waits, but callbacks already handed to popups or
  // enemy phases live on. Raising the count is what disarms those.
  ++battle;
  StopRoutines();
  model.ResetWave();
  waveCounted = false;
  status = WaveStatus::None;
  rt->SetBool(WaveStatus::None, true);
}

// A wave enters.

void WaveView::WaitForCllectItemSpin() { Run(AwaitWheelPrize()); }

Routine WaveView::AwaitWheelPrize() {
  Hud().ActiveOnStart();
  co_await Until(ItemsHaveLanded);
  // The opening wave goes straight to its spawn without passing AddWave, so it is neither counted
  // nor saved on the way.
  SetState(WaveStatus::SpawnUnitAndEnemies);
}

void WaveView::IgnoreWave() {
  // A held wave skips AddWave: no number is counted, and as waveCounted stays false, FinishSpawn
  // does not save either.
  SetState(IsWaveHeld() ? WaveStatus::SpawnUnitAndEnemies : WaveStatus::AddWave);
}

void WaveView::NewWave() {
  Bus().Dispatch(EventKey::StartWave);
  model.NewWave();
  Snapshot().SaveData();
  Hud().SetRaycaster(true);
}

void WaveView::AddWave() { Run(CountWave()); }

Routine WaveView::CountWave() {
  Bus().Dispatch(EventKey::StartWave);
  // The delay comes before the check, so that effects which begin within it are waited for as
  // well.
  co_await RealSeconds(kHazardSeconds);
  co_await Until([] { return !Level().vfxHub->IsBusy(); });
  model.NewWave();
  // Tells FinishSpawn to save once this wave's enemies are out.
  waveCounted = true;
  // A restored run has now moved on from its snapshot.
  Level().loadRezone = false;
  if (Level().enemyHub->B1ModePieceDeath()) Level().UiModePiece();
  SetState(WaveStatus::SpawnUnitAndEnemies);
}

void WaveView::SpawnUnitAndEnemies() {
  // Must come before firstWave is cleared in UnlockControl, so the opening wave brings no items.
  if (!model.firstWave) Level().itemHub->SpawnItemOnNewWave();
  Level().enemyHub->Init();
  Run(FinishSpawn());
}

// The exchange reads and clears waveCounted in one go, so a counted wave is saved once and a held
// wave after it is not. The first wave then goes to its opening pick, and later ones to the
// debuffs.
Routine WaveView::FinishSpawn() {
  co_await RealSeconds(model.firstWave ? kFirstSpawnSeconds : kSpawnSeconds);
  // Saved any earlier, the wave would resume without its enemies, and a zone without its boss.
  if (std::exchange(waveCounted, false)) Snapshot().SaveData();
  SetState(model.firstWave ? WaveStatus::SelectPowerup : WaveStatus::DebuffCheck);
}

void WaveView::DebuffCheck() { Phases().EventEnemiesDebuff(Then(WaveStatus::EventStartWave)); }

// The player's turn.

void WaveView::EventStartWave() {
  Bus().Dispatch(EventKey::EventEnemyMoveCompleted);
  SetState(WaveStatus::PassiveHero);
}

void WaveView::PassiveHero() {
  if (!model.collectItemOnStart) return SetState(WaveStatus::UnlockControl);
  Run(CollectBeforeShot());
}

// For turns that open with a powerup's strike: the balls come home, the board settles, and the
// drops are taken before the player may aim. A win ends the chain here, with no further step asked
// for.
Routine WaveView::CollectBeforeShot() {
  co_await Until(BallsAreHome);
  co_await RealSeconds(kStrikeSettleSeconds);
  co_await CollectDrops();
  if (WinIfCleared()) co_return;
  // The board can be empty without the battle being won. The shot, the picks and the enemies' turn
  // are then skipped, and the next wave enters at once.
  const bool nothingToShoot = Level().enemyHub->GetNode().ChildCount() == 0;
  SetState(nothingToShoot ? WaveStatus::IgnoreWave : WaveStatus::UnlockControl);
}

void WaveView::UnlockControl() {
  // Tested before anything is unlocked, so a dead hero is never given the aim.
  if (Hero().Died()) return ReviveOrDie();
  Phases().Poolling();
  Hud().SetRaycaster(true);
  // A shot fired now would be in flight under the piece-trial picker, which unlocks as it closes.
  InputManager::Instance()->SetLock(Level().IsPickerPending());
  Hero().ResetStateOnNewWave();
  // The first wave ends here. From now on spawns bring items and wait a full second, and the
  // powerup pick leads to the enemies instead of back to this step.
  if (std::exchange(model.firstWave, false)) Hud().SetAlpla(true);
  Screens().uiPause->lockPause = false;
}

void WaveView::ClaimItem() { Run(CollectAfterShot()); }

// Also started directly by EventWaiForCollectBalls, without entering ClaimItem. Either way it ends
// by asking for CheckWin.
Routine WaveView::CollectAfterShot() {
  co_await Until(BallsAreHome);
  co_await CollectDrops();
  SetState(WaveStatus::CheckWin);
}

Routine WaveView::CollectDrops() {
  // Pausing stays locked from here until UnlockControl frees it.
  Screens().uiPause->lockPause = true;
  Level().enemyHub->PoolEnemy();
  ItemHub& items = *Level().itemHub;
  items.CollectItem();
  // A flight that never ends would hold the turn for ever, so one that is far overdue is ended.
  float waited = 0;
  co_await Until([&waited] {
    waited += Time::Delta();
    return ItemsHaveLanded() || waited > kLongestClaimSeconds;
  });
  if (!ItemsHaveLanded()) {
    std::string stranded;
    for (const Ref<Node>& item : items.TfCollected().Children()) {
      stranded += fmt::format(" {}{}", item->Name(), Tween::IsTweening(*item) ? "" : " (still)");
    }
    Log::Error("{} claimed items were still flying after {} s, and are landed at once:{}",
               items.TfCollected().ChildCount(), kLongestClaimSeconds, stranded);
    // Needed for the wait below, which has no time limit and would not end while an item is still
    // in flight.
    items.LandAll();
  }
  // The pause screen may have been opened before the lock fell, so the turn also waits for it to
  // close.
  co_await Until([] { return ItemsHaveLanded() && !Screens().uiPause->IsShown(); });
}

void WaveView::CheckWin() {
  // After a win no step is asked for: the hero's win takes over and the loop rests.
  if (!WinIfCleared()) SetState(WaveStatus::SelectBall);
}

void WaveView::SelectBall() {
  if (!Hero().SelectBall()) return SetState(WaveStatus::SelectPowerup);
  // The callback is set before the popup opens, so it is in place for even the quickest choice.
  Screens().popupBall->PopCalback(*this, Then(WaveStatus::SelectPowerup));
  Screens().popupBall.Open();
}

void WaveView::SelectPowerup() {
  // Decided before the popup opens. The opening pick goes on to the player's shot, a later one to
  // the enemies' turn.
  const WaveStatus next = model.firstWave ? WaveStatus::UnlockControl : WaveStatus::BossSkill;
  if (!Hero().SelectPowerUp()) return SetState(next);
  // The opening picks are used up as they are offered.
  if (model.firstWave) Level().abilityHub->abilityParameter.PowerupOnStart = 0;
  Screens().popupPowerup->PopCalback(*this, [this, proceed = Then(next)] {
    if (model.firstWave && Manager().IsInBattle()) {
      model.wave = 1;
      Hud().ResetCombo();
    }
    proceed();
  });
  Screens().popupPowerup.Open();
}

// The enemies' turn.

void WaveView::BossSkill() {
  // With no boss on the board each boss step passes straight on, so the units' steps still run in
  // order.
  if (!Level().enemyHub->Boss()) return SetState(WaveStatus::UnitSkill);
  Phases().EventBossSkill(Then(WaveStatus::UnitSkill));
}

void WaveView::UnitSkill() { Phases().EventUnitSkill(Then(WaveStatus::BossAttack)); }

void WaveView::BossAttack() {
  if (!Level().enemyHub->Boss()) return SetState(WaveStatus::UnitAttack);
  Phases().EventBossAttack(Then(WaveStatus::UnitAttack));
}

void WaveView::UnitAttack() {
  Level().enemyHub->GetDelayOnOutAttack();
  Phases().EventUnitAttack(Then(WaveStatus::CheckLose));
}

void WaveView::CheckLose() {
  // The win is judged before the hero's death, so a turn that beats the last enemy is won even if
  // the hero has fallen too.
  if (!WinIfCleared()) Run(JudgeHero());
}

Routine WaveView::JudgeHero() {
  co_await RealSeconds(kLastBlowSeconds);
  Hero().Died() ? ReviveOrDie() : SetState(WaveStatus::BossMove);
}

// Asks for no further step: the loop waits here until the revive is settled from outside.
void WaveView::Reviva() { Manager().SetState(GameState::Reviva); }

void WaveView::BossMove() {
  if (!Level().enemyHub->Boss()) return SetState(WaveStatus::UnitMove);
  Phases().EventBossMove(Then(WaveStatus::UnitMove));
}

// Closes the circle: after the move, IgnoreWave decides whether a new wave may enter.
void WaveView::UnitMove() { Phases().EventEnemiesMove(Then(WaveStatus::IgnoreWave)); }

// The ends of a battle.

void WaveView::LockAll() {
  InputManager::Instance()->SetLock(true);
  Hud().SetRaycaster(false);
}

bool WaveView::WinIfCleared() {
  if (!Level().enemyHub->WinState()) return false;
  Hero().Control().SetWin();
  return true;
}

void WaveView::ReviveOrDie() {
  // The revive is spent as it is offered, so a second death goes straight to SetDeath.
  if (std::exchange(Hero().Model().CanRevive, false)) return SetState(WaveStatus::Reviva);
  Hero().Control().SetDeath();
}

}  // namespace vantor
