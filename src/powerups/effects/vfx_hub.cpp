/*
 * Spawns effects under the parent that decides how long they live and whether the next wave waits
 * for them. `GetVfx` puts them under the hub, whose children `IsBusy` counts; the player and enemy
 * variants put them on their bearer, where they are not counted. Bus events drive the level-up
 * ring, the aura and the full clean-up. `BuildVfxHub` must have set `vfx1` and the sweepers before
 * a clean-up or a revive, as both use them.
 */
#include "powerups/effects/vfx_hub.h"

#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/turns/wave_view.h"
#include "board/geometry.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/effects/fx_reviva.h"
#include "powerups/effects/hero_effects.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr Vec2 kHeroFeet{0, -0.8f};
constexpr Vec2 kAttackOutOffset{0, -0.75f};
constexpr float kEnemyHealDrop = -0.5f;
constexpr float kHealShowsSeconds = 2;

Vfx SparkOf(DamageType element) {
  switch (element) {
    case DamageType::Fire:
      return Vfx::BallFireTrigger;
    case DamageType::Wind:
      return Vfx::BallWindTrigger;
    case DamageType::Electric:
      return Vfx::BallElictricTrigger;
    case DamageType::Ice:
      return Vfx::BallIceTrigger;
    // Any element without a spark of its own shows the physical one.
    default:
      return Vfx::BallPhysicTrigger;
  }
}

/// An owner that is switched off gets none, since it would play whenever the owner came back.
void SpawnOn(Node& owner, Vfx kind, Vec2 position, float degrees) {
  if (owner.IsActive()) Spawn(VfxContainer::Get(kind), &owner, position, degrees);
}

}  // namespace

void VfxHub::OnCreate() {
  Bus().AddListener(EventKey::EventExpLevelUp, *this, &VfxHub::EventExpLevelUp);
  Bus().AddListener(EventKey::EventFxCircleBuffOn, *this, &VfxHub::EventFxCirclebuffOn);
  Bus().AddListener(EventKey::EventFxCircleBuffOff, *this, &VfxHub::EventFxCirclebuffOff);
  // `EventKey::None` is a working key here: raising it puts all the effects away.
  Bus().AddListener(EventKey::None, *this, &VfxHub::Pooling);
}

Node& VfxHub::GetVfx(Vfx kind, Vec2 position) {
  return *Spawn(VfxContainer::Get(kind), &GetNode(), position);
}

void VfxHub::SpawnVfx(Vfx kind, Vec2 position, float degrees) {
  GetVfx(kind, position).SetRotation(degrees);
}

void VfxHub::SpawnVfxPlayer(Vfx kind, Vec2 position, float degrees) {
  SpawnOn(Level().playerView->GetNode(), kind, position, degrees);
}

void VfxHub::SpawnVfxEnemy(Enemy& enemy, Vfx kind, Vec2 position, float degrees) {
  SpawnOn(enemy.GetNode(), kind, position, degrees);
}

void VfxHub::SpawnVFXInPlayer(Vfx kind, bool isFoot) {
  SpawnVfxPlayer(kind, Level().playerView->Position() + (isFoot ? kHeroFeet : Vec2{0, 0}));
}

void VfxHub::SpawnVFXInEnemy(Enemy& enemy, Vfx kind, float dx, float dy) {
  SpawnVfxEnemy(enemy, kind, enemy.Position() + Vec2{dx, dy});
}

void VfxHub::EffectComboActive() {
  SpawnVfx(Vfx::ComboActive, Screens().uiGamePlay->TfComboActive().Position());
}

void VfxHub::EffectBallTrigger(DamageType element, Vec2 position) {
  SpawnVfx(SparkOf(element), position);
}

void VfxHub::EventEnemyAttackOut(Vec2 position) {
  SpawnVfx(Vfx::EnemyAttackOut, position + kAttackOutOffset);
}

void VfxHub::SpawnBlockHit(Vec2 position) { SpawnVfx(Vfx::U7_IgmoreDamage, position); }

void VfxHub::EnemyHeal(Enemy& enemy) { SpawnVFXInEnemy(enemy, Vfx::HealEnemy, 0, kEnemyHealDrop); }

void VfxHub::PlayerHeal() {
  // A heal shown at 10.0 seconds blocks others until 12.0: one at 11.5 is dropped, one at 12.0
  // shows. A dropped heal does not extend the wait, and neither does one in the first wave.
  if (Time::RealNow() < healShowsUntil || Level().waveView->Model().wave <= 1) return;
  healShowsUntil = Time::RealNow() + kHealShowsSeconds;
  SpawnVFXInPlayer(Vfx::VfxP6, true);
}

void VfxHub::SpawnVFXAddBallHero_1(int amountOfBall) {
  // The order matters, because the amount minus one is the index: 3 balls give index 2,
  // `Add3Ball`. An amount outside 1 to 5, such as 0 or 6, falls back to the first label.
  constexpr Vfx kLabels[] = {Vfx::Add1Ball, Vfx::Add2Ball, Vfx::Add3Ball, Vfx::Add4Ball,
                             Vfx::Add5Ball};
  const bool hasLabel = amountOfBall >= 1 && amountOfBall <= std::ssize(kLabels);
  SpawnVFXInPlayer(kLabels[hasLabel ? amountOfBall - 1 : 0], true);
}

void VfxHub::FxReviva() {
  Level().enemyHub->ResetNote();
  for (const auto& sweeper : fxRevivas) sweeper->EventReviva();
}

void VfxHub::Pooling() {
  SweepChildren(GetNode());
  SweepChildren(*vfx1);
  // The sweepers and the aura are not under the two nodes swept above, so each has to be put away
  // separately.
  for (const auto& sweeper : fxRevivas) sweeper->Stop();
  EventFxCirclebuffOff();
  // Without this, a heal soon after the clean-up would be held back by one that is no longer on
  // screen.
  healShowsUntil = 0;
}

void VfxHub::EventExpLevelUp() {
  Node& hero = Level().playerView->GetNode();
  Spawn<FxLevelUp>(VfxContainer::Get(Vfx::ExpLevelUp), &hero)->StartAnim(hero.Position());
}

void VfxHub::EventFxCirclebuffOn() {
  // An aura that is still held is used again, so a second event does not stack another. A new one
  // is spawned under the hub, but `StartAnim` moves it to the hero in the same call, so it does
  // not keep the hub busy.
  if (!cicleEffect) cicleEffect = ThisLife(GetVfx<CicleDebuff>(Vfx::CircleDebuff));
  cicleEffect->StartAnim(Level().playerView->GetNode());
}

void VfxHub::EventFxCirclebuffOff() {
  if (cicleEffect) cicleEffect->ReturnToPool();
}

VfxHub& BuildVfxHub(Node& parent) {
  auto& hub = parent.AddChild("VfxHub").Add<VfxHub>();
  // `Vfx1` and the sweepers are siblings of the hub, not children. As children they would make
  // `IsBusy` true for good.
  hub.vfx1 = parent.AddChild("Vfx1");
  Node& sweepers = parent.AddChild("ReviveSweepers");
  for (int row = 0; row < kBoardRows; ++row) {
    Node& node = sweepers.AddChild("Sweeper");
    // One sweeper per row; `FxReviva` starts them all in the same call.
    hub.fxRevivas.emplace_back(node.Add<FxReviva>(node, row));
  }
  return hub;
}

}  // namespace vantor
