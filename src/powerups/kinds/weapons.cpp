/*
 * Carries out one strike on one enemy, with a function for each weapon that takes or spawns an
 * effect and starts it. The caller chooses the target and supplies the damage as a float, which is
 * cut to a whole number for the effects started through Whole. The burn and static flags are
 * passed as false throughout.
 */
#include "powerups/kinds/weapons.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "battle/level_manager.h"
#include "board/attacks/ball_bomd.h"
#include "board/attacks/lasers.h"
#include "board/attacks/rocket.h"
#include "board/balls/ball_hub.h"
#include "board/damage/damage_factory.h"
#include "enemies/enemy.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/falling_strikes.h"
#include "powerups/effects/strikes.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"

namespace vantor::weapon {
namespace {

constexpr float kDrillFlightSeconds = 0.5f;

template <class Strike>
Strike& Take(Vfx kind) {
  return Level().vfxHub->GetVfx<Strike>(kind);
}

int Whole(float damage) { return DamageFactory::Truncate(damage); }

void DropOrb(Vfx orb, Enemy& target, float damage) {
  Take<OrbStrike>(orb).StartAnim(&target, Whole(damage), /*debuffBurn=*/false);
}

// A dead target can still be struck: the beam then goes through the last cell it stood on. Without
// such a cell, nothing is fired.
void RowBeam(Enemy& target, float damage) {
  if (!target.Died()) return HLaser::SpawnHLaser(damage, &target, /*debuffStatic=*/false);
  if (const GirdNote* cell = target.LastNote()) HLaser::FireThrough(damage, *cell, false);
}

void ColumnBeam(Enemy& target, float damage) {
  if (!target.Died()) return VLaser::SpawnVLaser(damage, &target, /*debuffStatic=*/false);
  if (const GirdNote* cell = target.LastNote()) VLaser::FireThrough(damage, *cell, false);
}

bool LasersCross() { return Level().powerupHub->Model().P29Active; }

}  // namespace

void FireOrb(Enemy& target, float damage) { DropOrb(Vfx::FireOrb, target, damage); }
void SniperShot(Enemy& target, float damage) { DropOrb(Vfx::HeadShotBall, target, damage); }
void BlackHole(Enemy& target, float damage) { DropOrb(Vfx::BlackHoldBall, target, damage); }
void Die(Enemy& target, float damage) { DropOrb(Vfx::GambleBall, target, damage); }

void IceSpike(Enemy& target, float damage) {
  Take<IceBall>(Vfx::IceCombo).StartAnim(&target, Whole(damage));
}

void Bomb(Enemy& target, float damage) {
  BallBomd::Spawn().StartAnim(&target, Whole(damage), /*debuffBurn=*/false);
}

void DeathsHead(Enemy& target, float /*damage*/) { Take<Skull>(Vfx::Skull).StartAnim(&target); }

void Bolt(Enemy& target, float damage) {
  Take<Lightning>(Vfx::Lightning).StartAnim(&target, Whole(damage), /*debuffStatic=*/false);
}

void Typhoon(Enemy& target, float damage) {
  // Takes the damage uncut, unlike the orbs.
  Take<Wind>(Vfx::Wind).StartAnim(&target, damage, /*percentPushUp=*/0);
}

void RowLaser(Enemy& target, float damage) {
  RowBeam(target, damage);
  // Calls the beam helper and not ColumnLaser, because with the rule on the two weapons would call
  // each other without end.
  if (LasersCross()) ColumnBeam(target, damage);
}

void ColumnLaser(Enemy& target, float damage) {
  ColumnBeam(target, damage);
  if (LasersCross()) RowBeam(target, damage);
}

void Missile(Enemy& target, float damage) {
  const Vec2 from = Level().playerView->Position();
  Rocket::Spawn(Level().ballHub->GetNode(), from).Attack(from, damage, {}, /*isX3=*/false, &target);
}

void RisingDrill(Enemy& target, float damage) {
  Take<DrillVertical>(Vfx::VfxDrilVertical).StartAnim(Whole(damage), &target);
}

void ThrownDrill(Enemy& target, float damage) {
  PlayerView& hero = *Level().playerView;
  const Vec2 way = target.Position() - hero.Position();
  // Taking x before y measures the angle from straight up, and the minus makes a turn to the right
  // negative. A target straight above gives 0, and one directly to the right gives -90.
  const float heading = -glm::degrees(std::atan2(way.x, way.y));
  const Ref<Node> drill =
      Spawn(VfxContainer::Get(Vfx::Drill), &hero.GetNode(), hero.Position(), heading);
  // Flies to where the target stands now and does not follow it if it moves.
  Tween::Move(*drill, target.Position(), kDrillFlightSeconds)
      .Ease(Ease::OutQuad)
      .OnComplete([drill, damage, victim = ThisLife(target)] {
        // The enemy may be gone after the half second of flight, so it is checked on landing. The
        // drill is recycled either way.
        if (victim) victim->TakeDamage({Whole(damage), victim->Position(), /*addCombo=*/false});
        Recycle(*drill);
      });
}

}  // namespace vantor::weapon
