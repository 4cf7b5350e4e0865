/*
 * Gives the EXP that each run level takes and draws the rarity of a ball. `SetDataLogic` must run
 * before the draws and again whenever the equipped set changes, as `GetBallRarity` only knows the
 * odds it left. The luck counter carries over from one draw to the next.
 */
#include "data/tables/ball_calculator.h"

#include <algorithm>
#include <cmath>

#include "data/data_constants.h"
#include "data/game_link.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

constexpr int kExpPastTable = 16;
constexpr int kExpUpPercent = 20;
constexpr int kLuckPerRoll = 2;

int RollZeroToHundred() { return Random::Rules().Range(0, 101); }

}  // namespace

BallCalculator& DataConstants::BallCalculator() { return Load<vantor::BallCalculator>(); }

BallCalculator::BallCalculator(const Document& table)
    : LevelBall(ReadRows(table["killsPerLevel"], ReadPositive)) {}

int BallCalculator::GetMaxExp(int currentLevel) const {
  const auto index = static_cast<std::size_t>(currentLevel);
  const int exp = index < LevelBall.size() ? LevelBall[index] : kExpPastTable;
  const bool expUp = GameLink::Instance().holdsPowerup(PowerupType::P_4);
  // The cut is rounded down: 16 EXP lose 3, not 3.2, and become 13.
  return expUp ? exp - exp * kExpUpPercent / 100 : exp;
}

void BallCalculator::SetDataLogic(std::span<const Rarity> rarities) {
  const auto isPresent = [&](const LogicBall& row) {
    return std::ranges::count(rarities, row.Rarity) > 0;
  };
  // Starting from a fresh copy of the table clears the shares and zeroes of an earlier set.
  DataLogicBall = DataConstants::BallData().LogicBall;
  int spare = 0;
  float weights = 0;
  for (LogicBall& row : DataLogicBall) {
    if (isPresent(row)) {
      weights += row.Factor;
    } else {
      spare += row.Percent;
      row.Percent = 0;
    }
  }
  for (LogicBall& row : DataLogicBall) {
    // With 10 percent to spare and factors 3 and 1, the shares are 7.5 and 2.5, which round to 8
    // and 2.
    if (!isPresent(row)) continue;
    // lrint takes a half to the even neighbour.
    row.PercentBonus =
        static_cast<int>(std::lrint(static_cast<float>(spare) / weights * row.Factor));
  }
}

Rarity BallCalculator::GetBallRarity() {
  if (LuckyCount >= RollZeroToHundred()) {
    LuckyCount = 0;
    // Goes from the back, so the table must list the rarest last.
    for (auto row = DataLogicBall.rbegin(); row != DataLogicBall.rend(); ++row) {
      if (row->Percent > 0) return row->Rarity;
    }
  }
  LuckyCount += kLuckPerRoll;
  const int roll = RollZeroToHundred();
  int sum = 0;
  for (const LogicBall& row : DataLogicBall) {
    sum += row.GetPercent();
    // Without the check for 0, a roll of 0 would pick a leading row that has no chance.
    if (row.GetPercent() != 0 && sum >= roll) return row.Rarity;
  }
  // Reached when rounding leaves the total below the roll, or when no odds have been set.
  return Rarity::Common;
}

std::vector<Rarity> BallCalculator::CurrentListRarity(std::span<const BallType> kinds) {
  std::vector<Rarity> rarities;
  for (BallType kind : kinds) {
    const Rarity rarity = DataConstants::BallData().GetRarity(kind);
    if (std::ranges::count(rarities, rarity) == 0) rarities.push_back(rarity);
  }
  return rarities;
}

}  // namespace vantor
