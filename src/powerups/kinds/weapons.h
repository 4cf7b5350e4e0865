#pragma once

namespace vantor {

class Enemy;

/// One way in which a powerup hurts an enemy.
using Weapon = void (*)(Enemy& target, float damage);

namespace weapon {

// These fall from the sky.
void FireOrb(Enemy& target, float damage);
void IceSpike(Enemy& target, float damage);
void SniperShot(Enemy& target, float damage);
void BlackHole(Enemy& target, float damage);
void Die(Enemy& target, float damage);
void Bomb(Enemy& target, float damage);
/// A headshot, which brings its own damage.
void DeathsHead(Enemy& target, float damage);

// These hit at once. A laser also fires through the cell of a target that has died, and is crossed
// by the other while the run's rules say so.
void Bolt(Enemy& target, float damage);
void Typhoon(Enemy& target, float damage);
void RowLaser(Enemy& target, float damage);
void ColumnLaser(Enemy& target, float damage);

// These come from the hero's end of the board.
void Missile(Enemy& target, float damage);
/// Hits everyone in the target's column.
void RisingDrill(Enemy& target, float damage);
/// Hits the target alone.
void ThrownDrill(Enemy& target, float damage);

}  // namespace weapon
}  // namespace vantor
