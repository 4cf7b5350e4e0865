#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Ball;
class Enemy;

/// A second form, which its enemy takes on one move and drops on the next. In it only a drill can
/// hurt the enemy, though hits without a ball still do.
class EnemyEspecially final : public Behaviour {
 public:
  enum class Form {
    /// Balls pass through.
    Invisible,
    /// Balls bounce off.
    Stone,
  };

  EnemyEspecially(Enemy& enemy, Form form);

  bool IsShifted() const { return shifted; }
  bool IsHidden() const { return shifted && form == Form::Invisible; }
  bool IgnoreDamage(const Ball& ball) const;

  /// Takes the form, or drops it.
  void Shift();
  /// Frost has cost it a move, so it keeps the form that it has.
  void HitEvent();
  /// Shows the form, unless it is showing.
  void HoldPose();

  void OnEnable() override { SetNormal(); }

 private:
  void SetNormal();

  Ref<Enemy> enemy;
  Form form;
  bool shifted = false;
  /// Runs until the change of form is over.
  Tween tShift;
};

}  // namespace vantor
