#pragma once

#include "engine/scene/component.h"

namespace vantor {

class EnemyModel;
class Label;
class Sprite;

/// The bar and the number of an enemy's HP, at its feet.
class EnemyGauge final : public Component {
 public:
  /// Builds itself under the enemy's node.
  static EnemyGauge& Build(Node& enemy, bool isBoss);
  EnemyGauge(Sprite& bar, Label& number);

  void Show(const EnemyModel& model);
  /// After a hit: the number at once, and the bar following.
  void Drain(const EnemyModel& model);
  /// After a heal: both run up.
  void Refill(int hpBefore, const EnemyModel& model);
  void Hide();

 private:
  void MoveBar(const EnemyModel& model, float seconds);
  void TextHp(int hp);

  Ref<Sprite> spHp;
  Ref<Label> txtHp;
};

/// The badge on which a cannon counts the turns to its shot.
class RoundCounter final : public Component {
 public:
  /// Builds itself on the gauge, and so goes when that does.
  static RoundCounter& Build(EnemyGauge& gauge, bool isBoss);
  RoundCounter(Sprite& frame, Label& digit);

  /// `round` is the number of moves still to come before the shot.
  void Show(int round);

 private:
  Ref<Sprite> srFrame;
  Ref<Label> txtRound;
};

}  // namespace vantor
