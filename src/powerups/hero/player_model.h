#pragma once

#include <vector>

#include "board/damage/damage_ball.h"
#include "foundations/events/event_key.h"
#include "foundations/model_view_control.h"

namespace vantor {

class PlayerView;
struct PlayerRezone;

/// The hero's figures for one battle.
struct PlayerInfo {
  /// The maximum in play, abilities and powerups included.
  int Hp = 0;
  /// The hero table's, at set-up.
  int HpBase = 0;
  /// The base that `SetHpDefault` scales.
  int HpDefault = 0;
  /// The full size of the shield last given.
  int Shield = 0;
  int Damage = 0;
  int DamageBase = 0;
};

/// The hero's battle record: hit points, shield, damage and revives. It never decides a death; the
/// turn loop asks `Death` once the enemies have had their turn. Percentages truncate.
class PlayerModel final : public BaseModel {
 public:
  /// A powerup makes the next revive free.
  bool revivaByPowerup = false;
  PlayerInfo data;
  /// One entry for each element, all equal.
  std::vector<DamagePlayer> playerDamages;
  int currentHp = 0;
  /// Healing stops here, even below the maximum.
  int HPLimited = 0;
  int currentShield = 0;
  /// This battle's one revive is unspent.
  bool CanRevive = false;
  /// Added to the damage of balls.
  int PercentDamageUp = 0;

  /// Starts a battle with the selected hero at full HP; nothing of the last battle stays.
  void SetData(PlayerView& owner);
  /// Takes a saved run's figures, after the set-up. Powerups that are restored later may move the
  /// maximum, so `RestoreHP` must follow them.
  void LoadRezoneData(const PlayerRezone& saved);
  /// Sets the HP as it is given, without a heal, and tests the full and low states.
  void RestoreHP(int hp);

  bool Death() const { return currentHp <= 0; }
  bool IsFullHP() const { return currentHp >= data.Hp; }
  bool IsLowHP() const;
  /// Whether the HP is at most that share of the maximum.
  bool HpPercent(int percent) const;
  float GetProgessHp() const;
  float GetProgessShield() const;
  int GetDamage(DamageType type) const;

  /// One hit, after dodges, wards and the shield. Any that lands costs at least one point.
  void TakeDamage(const EventKey::EventPlayerTakeDamage& hit);
  /// Heals, or with a negative amount hurts.
  void AddHP(int hp);
  /// Heals a share of the current HP.
  void AddHPOnPercent(int percent);
  void AddHPOnPercent(float percent);
  /// Heals a share of the maximum.
  void HealHPFromAll(int percent);
  /// Moves the healing limit by a share of the maximum.
  void LimitOnHP(int percent);
  /// Moves the maximum, and the healing limit with it.
  void AddFullHPOnPercent(int percent);
  /// Scales the base HP, and cuts the maximum and the current HP down to it.
  void SetHpDefault(int percent);
  /// Replaces any shield by one of that share of the maximum.
  void AddShield(int percent);
  /// A negative percentage takes a bonus back.
  void AddDamage(int percent) { PercentDamageUp += percent; }

  /// While the powerup of that state is held, these switch its aura and send its event, which means
  /// "look again": ask `IsFullHP` or `IsLowHP`. Staying in the state sends nothing.
  void EventPlayerFullHP();
  void EventPlayerLowHP();

 private:
  void CreateDamage(int damage);
  int AbsorbWithShield(int damage);
  void Flinch() const;
  void ShowChangeFrom(int oldHp);
  /// What both HP states do, given whether this one holds.
  void AnnounceState(bool holds, bool& announced, bool& otherAnnounced, int event);
  /// After the maximum or the limit has moved.
  void CutDownTo(int ceiling);

  Ref<PlayerView> view;
  bool onFullHP = false;
  bool onLowHP = false;
};

}  // namespace vantor
