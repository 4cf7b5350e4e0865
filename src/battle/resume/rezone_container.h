#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/damage/damage_ball.h"
#include "data/kinds/ball_type.h"
#include "data/kinds/debuff_type.h"
#include "data/kinds/enemy_define.h"
#include "data/kinds/item_type.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

struct PlayerRezone {
  int hp = 0;
  std::vector<DamagePlayer> playerDamages;
  int Exp = 0;
  int coin = 0;
  int curWave = 0;
  int CurZone = 0;
  int Level = 0;
  int CoutDownSkill = 0;
};

struct EnemyRezone {
  EnemyDefine Type{};
  /// Always None: debuffs do not survive a resume.
  DebuffType debuff = DebuffType::None;
  bool isBoss = false;
  /// The boss's block; 0 for a unit.
  int IdBoss = 0;
  int Row = 0;
  int Col = 0;
  int hp = 0;
  int hpDefault = 0;
};

struct BallRezone {
  BallType Type{};
};

struct PowerupRezone {
  PowerupType Type{};
  int stack = 0;
};

struct ItemRezone {
  ItemType Type{};
  int idR = 0;
  int IdC = 0;
};

/// A Normal battle as it stood at its last save point, kept so that it survives the app.
struct RezoneContainer {
  bool CanRezone = false;
  vantor::PlayerRezone PlayerRezone;
  std::vector<EnemyRezone> enemyRezones;
  std::vector<BallRezone> ballRezones;
  std::vector<PowerupRezone> powerupRezones;
  std::vector<ItemRezone> itemRezones;

  /// A save point: records the running battle and stores it. The daily modes, a battle that has
  /// ended and the first save point after a restore store nothing.
  void SaveData();
  /// Empties it, in the store too.
  void ResetData();
  /// Stores it as it stands.
  void Store() const;
  /// Takes the stored one, if the first tutorial is over and it describes a battle that can exist.
  void Load();
  /// Whether there is no run to offer.
  bool IgnoreRezone() const;

  std::string ToJson() const;
  /// Nothing for a text that is malformed or has a value out of range.
  static std::optional<RezoneContainer> FromJson(std::string_view json);
};

/// The live snapshot: `Snapshot().SaveData()`.
RezoneContainer& Snapshot();

}  // namespace vantor
