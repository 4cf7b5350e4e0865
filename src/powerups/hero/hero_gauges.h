#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Label;
class PlayerModel;
class Sprite;

/// What stands round the hero: the HP bar with its number, the shield's bar and bubble, and the
/// ball counter.
class HeroGauges final : public Behaviour {
 public:
  /// Shows the record as it is, at once.
  void Reset(const PlayerModel& hero);
  /// Slides the bars to it, and runs the number from its old value.
  void SlideTo(const PlayerModel& hero, int oldHp);
  void ShowHp(int hp);

  /// With a pulse, except for the last ball; at none it hides.
  void UpdateBall(int count);
  void ResetBall(int count);
  Node& BallCounter() const;

  void LateUpdate() override;

 private:
  friend HeroGauges& BuildHeroGauges(Node& hero);

  void KillTweens();
  void ShowShield(bool on);

  Ref<Sprite> spHp;
  Ref<Sprite> spShield;
  Ref<Node> shieldBar;
  Ref<Node> shieldEffect;
  Ref<Label> txtHp;
  Ref<Label> txtBall;
};

HeroGauges& BuildHeroGauges(Node& hero);

}  // namespace vantor
