#pragma once

#include <string>
#include <vector>

#include "data/kinds/hero_type.h"
#include "data/kinds/status.h"

namespace vantor {

/// The hero roster: what the player owns of each hero.
struct HeroesData {
  static constexpr int kMaxLevel = 50;
  static constexpr int kMaxPassiveLevel = 4;

  struct Info {
    std::string Name;
    HeroType Type = HeroType::H1;
    vantor::Status Status = vantor::Status::Lock;
    int LevelHero = 1;
    int LevelPassive_1 = 0;
    int LevelPassive_2 = 0;
    bool RebornUnlocked = false;
    int HeroPiece = 0;
  };

  std::vector<Info> Infos;  ///< One per hero, in the order of HeroType.

  /// Null for HeroType::None.
  Info* GetInfo(HeroType type);
  Status GetStatus(HeroType type) const { return Owned(type).Status; }
  int GetLevel(HeroType type) const { return Owned(type).LevelHero; }
  int GetLevelPassive_1(HeroType type) const { return Owned(type).LevelPassive_1; }
  int GetLevelPassive_2(HeroType type) const { return Owned(type).LevelPassive_2; }
  bool GetRebornUnlocked(HeroType type) const { return Owned(type).RebornUnlocked; }
  int GetHeroPieces(HeroType type) const { return Owned(type).HeroPiece; }
  bool CheckUnlock(HeroType type) const { return GetStatus(type) == Status::Unlocked; }
  /// Whether the pieces suffice to unlock the hero.
  bool CheckEnoughPieces(HeroType type) const;

  /// Unlocks the hero and leaves the pieces.
  void UnlockHero(HeroType type);
  /// Unlocks the hero and takes the pieces.
  void SetUnlockHero(HeroType type);
  /// Locks the hero again and clears the pieces; the levels stay.
  void ResetHero(HeroType type);
  void SetUnlockReborn(HeroType type) { Owned(type).RebornUnlocked = true; }
  /// Each raises a level by one, up to its cap.
  void UpdateHeroes(HeroType type);
  void UpdatePassive_1(HeroType type);
  void UpdatePassive_2(HeroType type);
  void AddPieceHero(HeroType type, int amount);

 private:
  Info& Owned(HeroType type) { return Infos.at(static_cast<std::size_t>(type)); }
  const Info& Owned(HeroType type) const { return Infos.at(static_cast<std::size_t>(type)); }
};

}  // namespace vantor
