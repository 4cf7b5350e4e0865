/*
 * Builds the table of powerups with numbered names, largely grouped by kind of ball: a row that
 * adds the ball, then attacks and rule switches that go with it. A trigger such as OnCombo wraps
 * an attack, and an attack joins a weapon, its targets and its damage. The functions before the
 * table are mostly follow-ups for switches, which bring enemies and hazards that are already on
 * the board into line with a rule that has just been turned on.
 */
#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/cells/note_vfx.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/kinds/attacks.h"
#include "powerups/kinds/grants.h"
#include "powerups/kinds/hero_powerups.h"

namespace vantor {
namespace {

using enum BallType;
using Rule = PowerupSwitches;

// For P44, the one strike in this table that passes a gap between its shots.
constexpr float kMissileGapSeconds = 0.1f;
// Handed to SetHpDefault when P64 turns its rule on.
constexpr int kDeadlyAimHpPercent = 50;

// Reaches the enemies that the hub lists at the moment P17 is switched on. It is not run for those
// that arrive later, so for them the rule itself has to count.
void ShowUltraBurn() {
  for (Enemy* enemy : Level().enemyHub->AllEnemy()) enemy->DebuffControl().SetUltraBurn();
}

// Does the same for P23 and its rule, again just for the enemies listed at that moment.
void ShowUltraFrozen() {
  for (Enemy* enemy : Level().enemyHub->AllEnemy()) enemy->DebuffControl().SetUltraFrozen();
}

// Goes through the hazards cell by cell, since they are held by the cells and not in one list.
// Serves P50.
void ShowUltraLava() {
  for (const Ref<GirdNote>& cell : Level().gird->listNote) {
    for (const Ref<NoteVFX>& hazard : cell->noteVFXes) {
      // A slot in the list can be empty, so the null test has to come before IsManga. Hazards of
      // other kinds stay as they are.
      if (hazard && hazard->IsManga()) hazard->MagMa();
    }
  }
}

void HalveHeroHp() { Level().playerView->Model().SetHpDefault(kDeadlyAimHpPercent); }

/// The usual strike: one weapon on the weakest few.
Attack AtWeakest(int count, Weapon weapon, Damage damage) {
  // Moves the damage on, as it is not needed here again. Strikes that choose other targets or need
  // a gap call Strike directly, as P28, P44 and P75 do.
  return Strike(weapon, Weakest(count), std::move(damage));
}

}  // namespace

// Searched before the named family, so a name added here would hide the same name there.
std::vector<PowerupClass> NumberedPowerups() {
  using namespace weapon;
  // The mark of OnCombo is a step, not a single threshold: with a mark in force of 2, P42 fires at
  // combos 2, 4, 6 and so on. OnDeath needs the dead enemy to be on the board, whereas P21 uses
  // OnAnyDeath and does without that. The turn-start rows keep the default of collecting drops
  // before the shot, except P72. P90 draws anew each turn between a heal, which stays, and 20
  // points of damage, which the next toss takes back.
  return {
      {"P8", AddEquippedBalls(2)},
      {"P11", ShapeOf<FreeRevive>()},

      {"P12", AddBall(B_1)},
      {"P13", OnDeath(Spread(DebuffType::Burn))},
      {"P14", OnCombo(40, Flashed(Later(AtWeakest(1, FireOrb, BallDamage(B_1, 2)))))},
      {"P15", OnDeath(Later(AtWeakest(1, FireOrb, BallDamage(B_1, 2))))},
      {"P16", OnTurnStart(AtWeakest(3, FireOrb, BallDamage(B_1, 2)))},
      {"P17", Switch(&Rule::UltraBurn, ShowUltraBurn)},

      {"P18", AddBall(B_2)},
      {"P19", OnDeath(WithChance(20, Spread(DebuffType::Frozen)))},
      {"P20", OnCombo(40, Flashed(AtWeakest(1, IceSpike, HeroDamage(2))))},
      {"P21", OnAnyDeath(AtWeakest(1, IceSpike, BallDamage(B_2)))},
      {"P22", OnTurnStart(AtWeakest(3, IceSpike, BallDamage(B_2, 2)))},
      {"P23", Switch(&Rule::UltraFrozen, ShowUltraFrozen)},

      {"P24", AddBall(B_3)},
      {"P25", Switch(&Rule::p25Active)},
      {"P26", OnCombo(40, IfSubjectStands(Flashed(StrikeSubject(RowLaser, BallDamage(B_3, 2)))))},
      {"P27", OnDeath(StrikeSubject(RowLaser, BallDamage(B_3, 2)))},
      {"P28", OnTurnStart(Strike(RowLaser, WoundedByRow(3), BallDamage(B_3)))},
      {"P29", Switch(&Rule::P29Active)},

      {"P30", AddBall(B_4)},
      {"P31", Switch(&Rule::p31Active)},
      {"P32",
       OnCombo(40, IfSubjectStands(Flashed(StrikeSubject(ColumnLaser, BallDamage(B_4, 2)))))},
      {"P33", OnDeath(StrikeSubject(ColumnLaser, BallDamage(B_4, 2)))},
      {"P34", OnTurnStart(Strike(ColumnLaser, WoundedByRow(3), BallDamage(B_4)))},

      {"P35", AddBall(B_5)},
      {"P36", OnCombo(200, GreatTyphoon(BallDamage(B_5, 5)))},
      {"P37", Switch(&Rule::P37Active)},
      {"P38", Switch(&Rule::P38Active)},
      {"P39", Switch(&Rule::P39Active)},

      {"P40", AddBall(B_6)},
      {"P41", Switch(&Rule::P41Active)},
      {"P42", OnCombo(2, Flashed(MissileFromSubject(BallDamage(B_6, 2))))},
      {"P43", OnDeath(MissileFromHub(BallDamage(B_6, 2)))},
      {"P44", OnTurnStart(Strike(Missile, Weakest(3), HeroDamage(2), kMissileGapSeconds))},
      {"P45", Switch(&Rule::P45Active)},

      {"P46", AddBall(B_7)},
      {"P47", Switch(&Rule::P47Active)},
      {"P48", OnCombo(2, MeteorsOnFreeCells(1, BallDamage(B_7)))},
      {"P49", OnTurnStart(MeteorsOnFreeCells(3, BallDamage(B_7)))},
      {"P50", Switch(&Rule::P50Active, ShowUltraLava)},

      {"P51", AddBall(B_8)},
      {"P52", Switch(&Rule::P52Active)},
      {"P53", OnCombo(80, ColumnDrill(BallDamage(B_8, 5)))},
      {"P54", OnCombo(80, RowDrill(BallDamage(B_8, 5)))},
      {"P55", OnTurnStart(AtWeakest(2, RisingDrill, BallDamage(B_8, 5)))},
      {"P56", Switch(&Rule::P56Active)},

      {"P57", AddBall(B_9)},
      {"P58", Switch(&Rule::P58Active)},
      {"P59", Switch(&Rule::P59Active)},

      {"P60", AddBall(B_10)},
      {"P61", OnCombo(2, AtWeakest(1, SniperShot, BallDamage(B_10, 2)))},
      {"P62", OnDeath(AtWeakest(1, SniperShot, HeroDamage(2)))},
      {"P63", OnTurnStart(AtWeakest(3, SniperShot, HeroDamage(2)))},
      {"P64", Switch(&Rule::p64Active, HalveHeroHp)},

      {"P65", AddBall(B_11)},
      {"P66", OnCombo(80, AtWeakest(1, Bomb, BallDamage(B_11, 6)))},
      {"P67", OnDeath(AtWeakest(1, Bomb, BallDamage(B_11, 6)))},
      {"P68", OnTurnStart(AtWeakest(1, Bomb, BallDamage(B_11, 6)))},

      {"P69", AddBall(B_12)},
      {"P70", OnCombo(40, Flashed(AtWeakest(1, BlackHole, BallDamage(B_12, 200))))},
      {"P71", OnDeath(WithChance(10, AtWeakest(1, BlackHole, HeroDamage(200))))},
      {"P72", OnTurnStart(AtWeakest(1, BlackHole, HeroDamage(200)), Drops::AfterTheShot)},

      {"P73", AddBall(B_13)},
      {"P74", OnCombo(2, Flashed(AtWeakest(1, Bolt, BallDamage(B_13, 2))))},
      {"P75", OnDeath(Strike(Bolt, Anyone(), BallDamage(B_12, 2)))},
      {"P76", OnTurnStart(AtWeakest(2, Bolt, BallDamage(B_13, 2)))},
      {"P77", Switch(&Rule::P77Active)},

      {"P78", AddBall(B_14)},
      {"P79", AddBasicBalls(2)},
      {"P80", Switch(&Rule::P80Active)},
      {"P81", Marker()},

      {"P82", AddBall(B_15)},
      {"P83", Switch(&Rule::P83Active)},
      {"P84", Switch(&Rule::P84Active)},
      {"P85", Switch(&Rule::P85Active)},

      {"P86", AddBall(B_16)},
      {"P87", Switch(&Rule::P87Active)},
      {"P88", Switch(&Rule::P88Active)},

      {"P89", AddBall(B_17)},
      {"P90", ShapeOf<TurnBoon>(TurnBoon::Heal(2), TurnBoon::Damage(20))},
      {"P91", OnCombo(2, Flashed(AtWeakest(1, Die, BallDamage(B_17))))},
      {"P92", OnDeath(AtWeakest(1, Die, BallDamage(B_17)))},
      {"P93", OnTurnStart(AtWeakest(3, Die, BallDamage(B_17)))},
      {"P94", Switch(&Rule::P94Active)},

      {"P95", AddBall(B_18)},
      {"P96", ShapeOf<TurnBoon>(TurnBoon::Damage(10), TurnBoon::BossGuard())},
      {"P97", Switch(&Rule::P97Active)},
      {"P98", Switch(&Rule::P98Active)},

      {"P99", AddBall(B_19)},
      {"P100", Switch(&Rule::P100Active)},
      {"P101", Switch(&Rule::P101Active)},
      {"P102", Switch(&Rule::P102Active)},
      {"P103", Marker()},

      {"P104", AddBall(B_20)},
      {"P105", Switch(&Rule::P105Active)},
      {"P106", Marker()},
      {"P107", Marker()},
      {"P108", Marker()},
  };
}

}  // namespace vantor
