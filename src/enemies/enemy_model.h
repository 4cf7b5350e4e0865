#pragma once

#include "board/damage/damage_ball.h"
#include "enemies/tables/data_enemy.h"
#include "foundations/model_view_control.h"

namespace vantor {

/// An enemy's hit points.
struct EnemyData {
  int Hp = 0;
  /// The maximum.
  int HpDefault = 0;
};

/// The numbers of one enemy, and the questions that the rules ask about them.
class EnemyModel final : public BaseModel {
 public:
  EnemyData data;
  /// The damage of one attack, before abilities, debuffs and rage.
  int damage = 0;
  /// Until its entrance is over, it loses no HP.
  bool initCompleted = false;
  /// It blocks every hit that can be blocked.
  bool ignoreDamage = false;

  /// Makes it the record of that kind.
  void GetSkill(EnemyDefine kind) { type = kind; }
  /// Takes the numbers of the present mode, zone and wave; an `hp` above 0 replaces the HP.
  void GetData(int hp);
  void SetIgnoreDamage(bool on) { ignoreDamage = on; }
  /// Heals it, up to its maximum.
  void AddHps(int hp);
  /// Takes that much HP away, and says whether none is left.
  bool Death(int hp);
  /// Tells the boss bar how much HP is left.
  void DispatchPercentHp() const;

  /// The table HP times the zone's multiplier and the sum of its curve up to the wave.
  static int HpCaculater(int zone, int wave, int tableHp);
  static int DamageCalculater(int zone, int tableDamage);

  EnemyDefine Type() const { return type; }
  const EnemyBaseInfor& Row() const;
  bool IsBoss() const { return Row().IsBoss; }
  bool Died() const { return data.Hp <= 0; }

  /// Whether the hit would kill it.
  bool CheckDeath(const DamageBall& info) const { return info.Kill || info.Damage >= data.Hp; }
  bool HpLowPercent(int percent) const;
  bool HpLow50Percent() const { return data.Hp <= data.HpDefault / 2; }
  /// Whether the hit would leave at most 15% of the HP that it has now.
  bool B7CheckLowerPercent(int hitDamage) const;
  /// How full its HP bar is.
  float GetProgessHp() const;

  /// What one attack costs the hero.
  int GetDamage(bool weakened) const;

 private:
  EnemyDefine type = EnemyDefine::U_1;
};

}  // namespace vantor
