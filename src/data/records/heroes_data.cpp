/*
 * Changes what the player owns of each hero, with unlock prices read from the constant hero table.
 * Heroes are reached through Owned, whose bounds check throws for a type beyond the list; GetInfo
 * is the lookup that returns null instead.
 */
#include "data/records/heroes_data.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/game_link.h"
#include "data/saturate.h"
#include "data/tables/hero_default.h"

namespace vantor {
namespace {

int UnlockQuantity(HeroType type) {
  return DataConstants::HeroDefault().GetHero(type).UnlockQuantity;
}

void Raise(int& level, int cap) { level = std::min(level + 1, cap); }

}  // namespace

HeroesData::Info* HeroesData::GetInfo(HeroType type) {
  return static_cast<std::size_t>(type) < Infos.size() ? &Owned(type) : nullptr;
}

bool HeroesData::CheckEnoughPieces(HeroType type) const {
  return GetHeroPieces(type) >= UnlockQuantity(type);
}

// Each call counts one towards the task, even for a hero already unlocked.
void HeroesData::UnlockHero(HeroType type) {
  Owned(type).Status = Status::Unlocked;
  ReportTask(TypeMission::GNH, 1);
}

// Expects CheckEnoughPieces to hold, since this subtraction does not stop at 0: 30 pieces at a
// price of 20 leave 10.
void HeroesData::SetUnlockHero(HeroType type) {
  Owned(type).HeroPiece = SaturatingAdd(GetHeroPieces(type), -UnlockQuantity(type));
  UnlockHero(type);
}

void HeroesData::ResetHero(HeroType type) {
  Owned(type).Status = Status::Lock;
  Owned(type).HeroPiece = 0;
}

void HeroesData::UpdateHeroes(HeroType type) { Raise(Owned(type).LevelHero, kMaxLevel); }
void HeroesData::UpdatePassive_1(HeroType type) {
  Raise(Owned(type).LevelPassive_1, kMaxPassiveLevel);
}
void HeroesData::UpdatePassive_2(HeroType type) {
  Raise(Owned(type).LevelPassive_2, kMaxPassiveLevel);
}

void HeroesData::AddPieceHero(HeroType type, int amount) {
  Owned(type).HeroPiece = AddToCount(GetHeroPieces(type), amount);
}

}  // namespace vantor
