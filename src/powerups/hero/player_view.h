#pragma once

#include "powerups/hero/player.h"

namespace vantor {

class AimLine;
class HeroGauges;
class HeroSkill;
class PlayerAnimation;

/// The hero at the foot of the board, who enters, shoots, walks to where the first ball came back,
/// takes hits, falls and rises again.
class PlayerView final : public Player {
 public:
  /// The selected hero's; `Init` chooses it.
  Ref<HeroSkill> heroSkill;

  Vec2 Position() const { return GetNode().Position(); }
  /// Where balls start.
  Vec2 SpawnBallPosition() const { return Position(); }
  /// The arrow, the dotted line and its marker.
  AimLine& Aim() const;

  /// Shows the hero's node and hides the figure above it, ready for the entry.
  void SetPositionDefault();
  /// Sets the selected hero up for a battle and plays the entry; a second call starts over.
  void Init();
  /// Puts the hero away after a battle.
  void Pooling();

  /// The player's turn begins: the hero may shoot again.
  void ResetStateOnNewWave();
  /// Fires the turn's one shot; the attack clip calls it.
  void ShootBall();
  /// Walks there, and then has the turn loop claim the items.
  void MoveOnNewPoint(Vec2 point);

  /// Counts balls; at none the counter hides and the hero rests.
  void UpdateBall(int count);
  /// Shows the counter again.
  void ResetBall(int count);
  /// Runs the HP label from its old value, and moves the bars.
  void UpdateTextHP(int oldHp);
  void TextHp();
  /// Shows or hides the bubble of invincibility.
  void SetShield(bool on);

  /// Heals that percentage of the starting HP. With `adsReviva` the turn goes on at once; otherwise
  /// the sweep of `VfxHub::FxReviva` moves it on.
  void SetRevive(float healHP, bool adsReviva);
  /// Spends the free revive.
  void SetPowerupRevive();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend PlayerView& BuildHero(Node& parent);

  void ChooseHero();
  void GetData();
  void PlayerAppear();
  void CompletedAppear();
  void OnStateEntered(PlayerState state);
  void OnClipCompleted(PlayerState state);
  void EventDeath();
  /// Heals that percentage of the starting HP.
  void HealHP(float percent);
  void Pause();
  void UnPause();
  void KillTween();

  /// Drops in at the entry, and leans into a walk.
  Ref<Node> tfModel;
  Ref<Node> tfShadow;
  /// The point that the HUD's skill marker follows.
  Ref<Node> tfSkill;
  Ref<Node> protectEffect;
  Ref<PlayerAnimation> anim;
  Ref<HeroGauges> gauges;
  Ref<AimLine> aim;
  /// The HP at the start of the battle, which revives are measured by.
  int maxHP = 0;
  bool CanShoot = true;
};

/// The hero, with a model from the start, and switched off until `SetPositionDefault`.
PlayerView& BuildHero(Node& parent);

}  // namespace vantor
