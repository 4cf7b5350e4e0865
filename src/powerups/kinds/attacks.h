#pragma once

#include "data/kinds/ball_type.h"
#include "data/kinds/debuff_type.h"
#include "powerups/kinds/triggers.h"
#include "powerups/kinds/weapons.h"

namespace vantor {

// The words in which the tables of powerups say what a trigger does:
//
//     OnCombo(40, Flashed(Later(Strike(weapon::FireOrb, Weakest(1), BallDamage(B_1, 2)))))

// How hard.

using Damage = std::function<float(const PowerupBase&)>;

/// So many times what effects of that kind of ball deal.
Damage BallDamage(BallType kind, int factor = 1);
Damage HeroDamage(int factor);
Damage Fixed(float amount);
/// A hundredth of the powerup's own `percent`, as the damage itself.
Damage Hundredths();
/// The same, rounded down.
Damage WholeHundredths();

// At whom.

/// The list may be padded with null.
using Targets = std::function<std::vector<Enemy*>(const PowerupBase&)>;
/// As a number of targets: the powerup's own `quantity`.
inline constexpr int kOwnQuantity = -1;

/// Those with the smallest maximum HP.
Targets Weakest(int count);
/// The most wounded, each in another row or column than the one before.
Targets WoundedByRow(int count);
Targets WoundedByColumn(int count);
/// The one with the least HP, unless it is alone.
Targets FrailerOfTwo();
Targets Anyone();
Targets Everyone();

// What.

/// Uses the weapon on each target, so many seconds apart.
Attack Strike(Weapon weapon, Targets targets, Damage damage, float secondsApart = 0);
/// Uses it on the trigger's subject, dead or alive.
Attack StrikeSubject(Weapon weapon, Damage damage);
/// Gives the debuff to everyone in the four by four cells round the subject.
Attack Spread(DebuffType debuff);
/// Leaves a gear where the subject stood, while the run has room for more.
Attack DropGear();
/// A missile that finds its own target, from where the subject stood or from the powerup's node.
Attack MissileFromSubject(Damage damage);
Attack MissileFromHub(Damage damage);
/// A drill through the enemy with the smallest maximum HP.
Attack RowDrill(Damage damage);
Attack ColumnDrill(Damage damage);
/// Meteors on free cells, one after another.
Attack MeteorsOnFreeCells(int count, Damage damage);
/// One on any cell, taken or not; a lava ball of level 8 makes it stronger.
Attack MeteorAnywhere();
/// Empties the typhoon gauge into a typhoon on every enemy.
Attack GreatTyphoon(Damage damage);
/// Adds to the gauge, which bursts into a typhoon once it is full.
Attack ChargeTyphoon(int charge, Damage damage);

// When.

/// Flashes the combo counter first.
Attack Flashed(Attack attack);
/// After a short wind-up; it picks its targets then.
Attack Later(Attack attack);
Attack WithChance(int percent, Attack attack);
/// Only while the subject is on the board.
Attack IfSubjectStands(Attack attack);

}  // namespace vantor
