/*
 * Turns battle events into attacks. Each function at the end wraps a trigger class in a shape;
 * once enabled, the trigger listens for its event, and Fire passes the powerup itself to the
 * attack. Combo and death triggers also record a subject, which the attack can read back through
 * Subject and SubjectPosition.
 */
#include "powerups/kinds/triggers.h"

#include "battle/level_manager.h"
#include "battle/turns/wave_view.h"
#include "enemies/enemy.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

class ComboTrigger final : public TriggeredPowerup {
 public:
  ComboTrigger(int mark, Attack attack) : TriggeredPowerup(std::move(attack)), mark(mark) {}

  void OnEnable() override {
    Bus().AddListener(*this, &ComboTrigger::ComboEvent);
    Bus().AddListener(*this, &ComboTrigger::SetEnemy);
  }

 private:
  void ComboEvent(const EventKey::EventRefreshCombo& event) {
    // Zero is a multiple of every mark, so a combo of 0 has to be ruled out first. With 40 in
    // force, this fires at 40, 80 and 120.
    if (event.Combo > 0 && event.Combo % Model().GetCombo(mark) == 0) Fire();
  }
  void SetEnemy(const EventKey::EnemyTakeCombo& event) { SetSubject(event.Enemy); }

  int mark;
};

class DeathTrigger final : public TriggeredPowerup {
 public:
  DeathTrigger(Attack attack, bool anywhere)
      : TriggeredPowerup(std::move(attack)), anywhere(anywhere) {}

  void OnEnable() override { Bus().AddListener(*this, &DeathTrigger::EnemyDeath); }

 private:
  void EnemyDeath(const EventKey::EnemyDieInfo& event) {
    SetSubject(event.enemy);
    // Subject judges the enemy stored on the line before, so the order matters.
    if (anywhere || Subject()) Fire();
  }

  bool anywhere;
};

class TurnStartTrigger final : public TriggeredPowerup {
 public:
  TurnStartTrigger(Attack attack, Drops drops)
      : TriggeredPowerup(std::move(attack)), drops(drops) {}

  void OnEnable() override {
    Bus().AddListener(EventKey::EventEnemyMoveCompleted, *this, [this] { Fire(); });
  }

 private:
  void Active(Acquired) override {
    // Set once, when the powerup is taken, and not at each shot.
    if (drops == Drops::BeforeTheShot) Level().waveView->Model().collectItemOnStart = true;
  }

  Drops drops;
};

}  // namespace

Enemy* TriggeredPowerup::Subject() const {
  // Asked afresh at each call, so a delayed attack sees whether the enemy has gone since.
  return subject && subject->GetNode().IsActive() && subject->girdNote ? subject.Get() : nullptr;
}

void TriggeredPowerup::SetSubject(const Ref<Enemy>& enemy) {
  subject = enemy.ThisLife();
  // Stored apart from the enemy, so the place is still known once Subject gives none.
  if (subject) subjectPosition = subject->Position();
}

PowerupShape OnCombo(int mark, Attack attack) { return ShapeOf<ComboTrigger>(mark, attack); }

PowerupShape OnDeath(Attack attack) { return ShapeOf<DeathTrigger>(attack, /*anywhere=*/false); }

PowerupShape OnAnyDeath(Attack attack) { return ShapeOf<DeathTrigger>(attack, /*anywhere=*/true); }

PowerupShape OnTurnStart(Attack attack, Drops drops) {
  return ShapeOf<TurnStartTrigger>(attack, drops);
}

}  // namespace vantor
