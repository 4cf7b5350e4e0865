/*
 * Decides what the slots of a powerup offer may hold, from odds read out of a table and two lists
 * that change during a run. `Pooling` must come first, since it gives each equipped ball its row
 * in `SpecialRate` and refills `PowerupInGame` with the basic powerups. After that, unlocks add to
 * the pool, picks take from it, and each picked ball raises the chance in its row. A slot's ball
 * kind comes from those chances, or from a weighted draw when none of them wins.
 */
#include "powerups/offers/powerup_calculator.h"

#include <algorithm>

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/records/ball_data.h"
#include "data/tables/table_reading.h"
#include "engine/math/random.h"
#include "platform/log.h"

namespace vantor {
namespace {

/// From 0 to 100, both included, so that even a ratio of 0 wins now and then.
int RollRatio() { return Random::Rules().Range(0, 101); }

bool InVolley(BallType kind) { return Level().ballHub->GetBallQuantity(kind) > 0; }

}  // namespace

PowerupCalculator& DataConstants::PowerupCalculator() { return Load<vantor::PowerupCalculator>(); }

PowerupCalculator::PowerupCalculator(const Document& table)
    : specialRatePerPick(ReadPositive(table["specialRatePerPick"])),
      kindWeight(ReadPositive(table["kindWeight"])),
      basicWeight(ReadPositive(table["basicWeight"])) {
  int previous = 0;
  // `previous` carries each row's bound into the reading of the next, so the order of the rows
  // matters.
  RarityRate = ReadRows(table["rarities"], [&previous](const Document& row) {
    previous = row["upTo"].Int(previous, 100);
    return RarityThreshold{ReadEnum<PowerupRarity>(row["rarity"]), previous};
  });
}

void PowerupCalculator::Pooling() {
  SpecialRate.clear();
  for (BallType kind : DataDynamic::BallData().BallEquip()) SpecialRate.push_back({kind, 0});

  PowerupInGame.clear();
  for (const PowerupContainer& entry : DataConstants::PowerupData().Powerup) {
    if (entry.IsBasic()) PowerupInGame.push_back(entry.Type);
  }
}

void PowerupCalculator::AddPowerupByBall(BallType kind) {
  // Call this before the ball joins: once the volley has that kind, this does nothing.
  if (!InVolley(kind)) Unlock(kind);
}

void PowerupCalculator::UnlockForVolley() {
  for (int value = static_cast<int>(BallType::B_1); value < kBallTypeCount; ++value) {
    if (const auto kind = static_cast<BallType>(value); InVolley(kind)) Unlock(kind);
  }
}

void PowerupCalculator::Unlock(BallType kind) {
  for (const PowerupContainer& entry : DataConstants::PowerupData().Powerup) {
    // Several kinds can unlock the same entry, and `UnlockForVolley` repeats this for each kind,
    // so held and already pooled types are passed over.
    if (entry.CheckUnlock(kind) && !Level().ContainsPowerup(entry.Type) &&
        std::ranges::count(PowerupInGame, entry.Type) == 0) {
      PowerupInGame.push_back(entry.Type);
    }
  }
}

void PowerupCalculator::UpdateListPowerupInGame(PowerupType type) {
  if (!Switches().hackPowerup) std::erase(PowerupInGame, type);
}

void PowerupCalculator::UpgradeSpecialRate(BallType kind) {
  // Only equipped balls have a row, so any other kind is logged and changes nothing.
  const auto row = std::ranges::find(SpecialRate, kind, &SetRate::TypeBall);
  if (row == SpecialRate.end()) {
    Log::Error("Powerup Calculator Don't Have Ball Type In Special Rate");
    return;
  }
  row->Ratio += specialRatePerPick;
}

BallType PowerupCalculator::GetPowerupSet() {
  const BallType special = DrawSpecialSet();
  // B_0 stands for "no row won" here, so it leads on to the weighted draw.
  return special != BallType::B_0 ? special : DrawDefaultSet();
}

BallType PowerupCalculator::DrawSpecialSet() {
  for (SetRate& row : SpecialRate) {
    // A ratio of 30 wins on rolls 0 to 30. Each row gets its own roll, and the first to win ends
    // the draw, so earlier rows have the advantage. Only the winner falls back to 0.
    if (RollRatio() > row.Ratio) continue;
    row.Ratio = 0;
    return row.TypeBall;
  }
  return BallType::B_0;
}

BallType PowerupCalculator::DrawDefaultSet() const {
  std::vector<BallType> inPlay;
  for (const SetRate& row : SpecialRate) {
    if (InVolley(row.TypeBall)) inPlay.push_back(row.TypeBall);
  }
  const int kindsWeight = static_cast<int>(inPlay.size()) * kindWeight;
  const int roll = Random::Rules().Range(0, kindsWeight + basicWeight);
  // With three kinds in play, a `kindWeight` of 10 and a `basicWeight` of 20, the roll is 0 to 49:
  // 17 picks index 1, and 30 or more gives B_0. With no kind in play the first test fails, so the
  // empty list is never indexed.
  return roll < kindsWeight ? inPlay[static_cast<std::size_t>(roll / kindWeight)] : BallType::B_0;
}

PowerupRarity PowerupCalculator::GetRarityPowerup() const {
  const int roll = RollRatio();
  for (const RarityThreshold& row : RarityRate) {
    // With thresholds of 60 and 90, a roll of 60 takes the first row and 61 the second; 91 passes
    // both and ends as Normal.
    if (roll <= row.Ratio) return row.Rarity;
  }
  return PowerupRarity::Normal;
}

}  // namespace vantor
