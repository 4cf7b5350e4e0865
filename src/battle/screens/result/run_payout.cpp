/*
 * Credits a finished run to the account and makes up the share of players beaten. Every call of
 * PayOutRun pays in full, so it must be called once for each run; UiResult does so as it opens and
 * saves the data afterwards.
 */
#include "battle/screens/result/run_payout.h"

#include <fmt/format.h>
#include <cmath>
#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "board/items/item_hub.h"
#include "data/data_dynamic.h"
#include "data/saturate.h"

namespace vantor {
namespace {

constexpr int kSeasonPointsPerWave = 5;

/// Coins, gems and EXP are paid from the run's counters; their lines only show them.
void CreditLoot(const ItemCollected& line) {
  if (line.Quantity == 0) return;
  if (line.IsBallPiece()) DataDynamic::BallData().AddPieceBall(line.ballPieceType, line.Quantity);
  if (line.IsMagicStone()) DataDynamic::StoreData().AddMagicStone(line.Quantity);
  if (line.IsCristal()) DataDynamic::StoreData().AddCrystal(line.Quantity);
}

}  // namespace

void PayOutRun(int waveReached) {
  const GameControl& run = Level().gameView->Control();
  PlayerData& account = DataDynamic::PlayerData();
  // Taken before the EXP is added, since that can raise the level by several steps: from 4 to 6,
  // the loop below pays the prizes of 5 and 6.
  const int formerLevel = account.Level;
  account.AddEXP(run.EXPPoint());

  int coins = run.Coin();
  int gems = run.Gem();
  for (int level = formerLevel + 1; level <= account.Level; ++level) {
    coins = SaturatingAdd(coins, PlayerData::GetRewardCoin(level));
    gems = SaturatingAdd(gems, PlayerData::GetRewardGem(level));
  }
  DataDynamic::StoreData().AddCoins(coins);
  DataDynamic::StoreData().AddGems(gems);
  DataDynamic::StoreData().AddMagicStone(run.MagicStone());
  DataDynamic::SeasonPassData().AddPoint(waveReached * kSeasonPointsPerWave);
  for (const ItemCollected& line : Level().itemHub->ItemCollecteds()) CreditLoot(line);
}

std::string FakePercentBeatPlayer(int zone, int zoneCount, int wave, int maxWave) {
  // Needs more than one row and a `maxWave` above 0. Zone 1 of 11 rows gives 0.1, and wave 15 of
  // 50 gives 0.927, which makes "9.27".
  const float campaign = static_cast<float>(zone) / static_cast<float>(zoneCount - 1);
  const float battle = static_cast<float>(wave) * 0.09f / static_cast<float>(maxWave) + 0.9f;
  const double percent = campaign * battle * 100;
  // Rounds to two decimals, and trailing zeros are not printed: 9.9, not 9.90.
  return fmt::format("{}", std::nearbyint(percent * 100) / 100);
}

}  // namespace vantor
