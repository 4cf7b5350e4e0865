#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/powerup_rarity.h"
#include "data/kinds/powerup_type.h"

namespace vantor {

class Document;
struct InfoEventSelectItem;

/// A powerup's card, and what a run needs before it may be offered.
struct PowerupContainer {
  PowerupType Type{};
  /// What it does; the only text that the player sees.
  std::string Des;
  PowerupRarity Rarity = PowerupRarity::Normal;
  std::string Sprite;
  /// Any one of these kinds unlocks it. A powerup for every ball lists B_0 first.
  std::vector<BallType> UnlockByBall;
  /// Unless it is empty, one of these must be held as well.
  std::vector<PowerupType> UnlockByPowerup;

  /// The type's name, as the developer tools show it.
  std::string_view Description() const { return NameOf(Type); }
  int Id() const { return static_cast<int>(Type) + 1; }
  /// Whether it needs nothing, and so is in the pool from the start.
  bool IsBasic() const { return UnlockByBall.empty() && UnlockByPowerup.empty(); }
  /// Whether that kind unlocks it, given what the run holds.
  bool CheckUnlock(BallType ballType) const;
};

/// The catalogue of powerups: a row for each type, in order.
struct PowerupDefault {
  static constexpr std::string_view kFile = "tables/powerups.json";
  explicit PowerupDefault(const Document& table);

  std::vector<PowerupContainer> Powerup;

  /// None for a value that is not a real type.
  const PowerupContainer* GetPowerup(PowerupType type) const;
  /// These answer empty, Normal or false for such a value.
  std::string GetDes(PowerupType type) const;
  std::string GetSprite(PowerupType type) const;
  PowerupRarity GetRarity(PowerupType type) const;
  bool CheckUnlock(PowerupType type, BallType ballType) const;
  /// Its line on the banner.
  InfoEventSelectItem GetInfo(PowerupType type) const;
  std::vector<PowerupType> GetAllType() const;
};

}  // namespace vantor
