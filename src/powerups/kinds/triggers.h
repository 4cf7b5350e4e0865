#pragma once

#include "powerups/kinds/powerup_class.h"

namespace vantor {

class Enemy;
class TriggeredPowerup;

/// What a trigger does each time it goes off; `attacks.h` builds them.
using Attack = std::function<void(TriggeredPowerup&)>;

/// A powerup that answers an event of the battle with an attack.
class TriggeredPowerup : public PowerupBase {
 public:
  /// The enemy that the event is about, while it is on the board; or none.
  Enemy* Subject() const;
  /// Where that enemy stood.
  Vec2 SubjectPosition() const { return subjectPosition; }

 protected:
  explicit TriggeredPowerup(Attack attack) : attack(std::move(attack)) {}

  void SetSubject(const Ref<Enemy>& enemy);
  void Fire() { attack(*this); }

 private:
  Attack attack;
  Ref<Enemy> subject;
  Vec2 subjectPosition{0, 0};
};

/// Goes off at every multiple of the mark. A hit raises the combo before it names its enemy, so the
/// subject is the enemy of the hit before.
PowerupShape OnCombo(int mark, Attack attack);
/// Goes off when an enemy dies on the board; that enemy is the subject.
PowerupShape OnDeath(Attack attack);
/// The same, wherever the enemy is.
PowerupShape OnAnyDeath(Attack attack);

/// When the drops of a turn's opening attack are collected.
enum class Drops { BeforeTheShot, AfterTheShot };
/// Goes off as each of the player's turns begins.
PowerupShape OnTurnStart(Attack attack, Drops drops = Drops::BeforeTheShot);

}  // namespace vantor
