#pragma once

#include <vector>

#include "data/kinds/damage_type.h"
#include "engine/scene/behaviour.h"
#include "powerups/effects/vfx_container.h"

namespace vantor {

class CicleDebuff;
class Enemy;
class FxReviva;

/// Spawns the battle's effects. Its children are exactly the effects that the next wave must wait
/// for; what lasts longer lives under `Vfx1`, the hero or an enemy.
///
///     hub.SpawnVfx(Vfx::EnemyDie, position);
///     hub.GetVfx<Lightning>(Vfx::LightningPlus).StartAnim(enemy, damage, true);
class VfxHub final : public Behaviour {
 public:
  /// The parent of effects that outlive a turn, such as lava.
  Node& Vfx1() const { return *vfx1; }
  bool IsBusy() const { return GetNode().ChildCount() > 0; }

  Node& GetVfx(Vfx kind, Vec2 position = {});
  /// The same, for the component that the template carries.
  template <class T>
  T& GetVfx(Vfx kind, Vec2 position = {}) {
    return *Ref<T>(GetVfx(kind, position).Get<T>());
  }
  void SpawnVfx(Vfx kind, Vec2 position, float degrees = 0);
  /// These follow the hero or the enemy, and go when they go.
  void SpawnVfxPlayer(Vfx kind, Vec2 position, float degrees = 0);
  void SpawnVfxEnemy(Enemy& enemy, Vfx kind, Vec2 position, float degrees = 0);
  /// The same, placed by where their bearer stands.
  void SpawnVFXInPlayer(Vfx kind, bool isFoot);
  void SpawnVFXInEnemy(Enemy& enemy, Vfx kind, float dx = 0, float dy = 0);

  /// A flash on the HUD's combo counter.
  void EffectComboActive();
  /// The spark of a ball's hit.
  void EffectBallTrigger(DamageType element, Vec2 position);
  void EventEnemyAttackOut(Vec2 position);
  void SpawnBlockHit(Vec2 position);
  void EnemyHeal(Enemy& enemy);
  /// Shows a heal of the hero, unless one is showing or it is the first wave.
  void PlayerHeal();
  void SpawnVFXAddBallHero_1(int amountOfBall);
  /// The sweep after a paid revive: it kills every unit, and then moves the turn on.
  void FxReviva();
  /// Puts every effect away, at once.
  void Pooling();

  void OnCreate() override;

 private:
  friend VfxHub& BuildVfxHub(Node& parent);

  void EventExpLevelUp();
  void EventFxCirclebuffOn();
  void EventFxCirclebuffOff();

  std::vector<Ref<vantor::FxReviva>> fxRevivas;
  Ref<Node> vfx1;
  Ref<CicleDebuff> cicleEffect;
  /// In real seconds since the start.
  double healShowsUntil = 0;
};

/// The hub, with `Vfx1` and the revive's sweepers beside it.
VfxHub& BuildVfxHub(Node& parent);

}  // namespace vantor
