#pragma once

#include <functional>

#include "battle/turns/wave_model.h"
#include "battle/turns/wave_status.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class ReactionController;

/// The turn loop. A wave enters, debuffs tick, the player shoots, the drops are collected, the
/// picks are made, and the enemies cast, attack and move. Each step asks for the next when it is
/// done; the hero, the picks and the revive ask from outside.
class WaveView final : public Behaviour {
 public:
  explicit WaveView(ReactionController& rt);

  WaveModel& Model() { return model; }

  /// The step entered last.
  WaveStatus Status() const { return status; }
  /// Asks for a step, which is entered late in the frame. The last request of a frame wins, and
  /// one for the present step does nothing.
  void SetState(WaveStatus next);
  /// Returns the loop to idle, with nothing pending.
  void Poolling();
  /// After the lucky wheel: starts the first wave once the prize has landed.
  void WaitForCllectItemSpin();
  /// Counts a wave and saves the run, out of turn.
  void NewWave();
  /// Collects the drops once the balls are home, out of turn.
  void EventWaiForCollectBalls() { ClaimItem(); }

  void OnCreate() override;

 private:
  using Step = void (WaveView::*)();

  void Subscribe(WaveStatus watched, Step step);
  /// The enter-once guard: the machine runs its active reaction on every frame.
  bool CheckState(WaveStatus next);
  /// A callback that asks for that step, unless the battle is over by then.
  std::function<void()> Then(WaveStatus next);

  void IgnoreWave();
  void AddWave();
  void SpawnUnitAndEnemies();
  void DebuffCheck();
  void EventStartWave();
  void PassiveHero();
  void UnlockControl();
  void ClaimItem();
  void CheckWin();
  void SelectBall();
  void SelectPowerup();
  void BossSkill();
  void UnitSkill();
  void BossAttack();
  void UnitAttack();
  void CheckLose();
  void Reviva();
  void BossMove();
  void UnitMove();
  void LockAll();

  Routine CountWave();
  Routine FinishSpawn();
  Routine CollectBeforeShot();
  Routine CollectAfterShot();
  Routine CollectDrops();
  Routine JudgeHero();
  Routine AwaitWheelPrize();

  /// Lets the hero win if the enemies are beaten, and tells whether they were.
  bool WinIfCleared();
  /// For a dead hero: offers the revive if there is one left.
  void ReviveOrDie();

  Ref<ReactionController> rt;
  WaveModel model;
  WaveStatus status = WaveStatus::None;
  /// This turn's spawn belongs to a new wave, not to one that an enemy has held.
  bool waveCounted = false;
  /// Counts the resets, so that a callback of one battle cannot move the next.
  int battle = 0;
};

WaveView& BuildTurnLoop(Node& parent);

}  // namespace vantor
