#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/damage_type.h"
#include "data/kinds/powerup_type.h"
#include "data/kinds/rarity.h"
#include "foundations/events/event_key.h"

namespace vantor {

class Document;

/// A multiplier of the shown damage that holds up to and including a level.
struct BallSkillOnPassive {
  int Level = 0;
  float XDamage = 1;
};

/// The picture that a ball wears while the run holds a powerup.
struct BallVariant {
  PowerupType Powerup = PowerupType::P_1;
  std::string Sprite;
};

/// One kind of ball. Its object template goes by the name of its kind.
struct BallContainer {
  std::string Name;
  BallType Type = BallType::B_0;
  vantor::Rarity Rarity = vantor::Rarity::Common;
  vantor::DamageType DamageType = vantor::DamageType::Physic;
  std::string ballName;  ///< The short description.
  std::string BallFullDes;
  std::string Passive4;
  std::string Passive8;
  std::string Passive12;
  std::string SpriteInGame;
  std::vector<BallVariant> Variants;  ///< The first whose powerup is held wins.
  float UpgradeRatio = 0;             ///< The share of the base damage shown as an upgrade's gain.
  int XFirstDamage = 1;
  int XDamage = 1;
  int DamageBase = 0;
  bool DeathOnSetDamage = false;
  bool IgnoreBall = false;  ///< Not collectable.
  std::vector<vantor::BallSkillOnPassive> BallSkillOnPassive;
};

/// The chance of one rarity.
struct LogicBall {
  vantor::Rarity Rarity = vantor::Rarity::Common;
  int Percent = 0;
  int PercentBonus = 0;  ///< Its share of the rarities that the equipped set lacks.
  float Factor = 1;      ///< Its weight in that share.

  int GetPercent() const { return Percent + PercentBonus; }
};

/// The ball table.
struct BallDefault {
  static constexpr std::string_view kFile = "tables/balls.json";

  explicit BallDefault(const Document& table);

  std::vector<BallContainer> Ball;  ///< One per kind, in the order of BallType.
  std::vector<vantor::LogicBall> LogicBall;
  std::array<std::string, kDamageTypeNames.size()> ElementIcons;
  std::array<std::string, kRarityNames.size()> RarityFrames;

  /// A marker such as NullBall reads as B_1.
  const BallContainer& GetBall(BallType type) const;
  static int GetBallIndex(BallType type) { return static_cast<int>(type); }
  Rarity GetRarity(BallType type) const { return GetBall(type).Rarity; }
  DamageType GetDamageType(BallType type) const { return GetBall(type).DamageType; }
  int GetBaseDamage(BallType type) const { return GetBall(type).DamageBase; }
  bool IsIgnoreBall(BallType type) const { return GetBall(type).IgnoreBall; }

  /// The ball's picture as the running battle's powerups have changed it.
  const std::string& GetSprite(BallType type) const;
  /// Its name, and its whole description or the short one. None for a kind without a row.
  std::optional<InfoEventSelectItem> GetInfo(BallType type, bool fullDes) const;
  const std::string& GetElementIcon(DamageType element) const;
  const std::string& GetFrame(Rarity rarity) const;

  int GetDamage(BallType type, int level) const;
  static int GetPieceToUpgrade(int currentLevel);
  /// 0 at the highest level.
  static int GetCoinToUpgrade(int currentLevel);
};

}  // namespace vantor
