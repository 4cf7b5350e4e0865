/*
 * Keeps the run's earnings and links them to the event bus. GameView listens for released swipes,
 * which it passes on as shots, and for enemy deaths, which it turns into EXP. GameControl holds
 * the totals and stops the larger ones from overflowing.
 */
#include "battle/run/game_view.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/aim/input_manager.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/saturate.h"
#include "data/tables/zone_data.h"
#include "enemies/tables/data_enemy.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {
namespace {

constexpr int kGoldMinerCoinFactor = 2;

int ExpOfKill(EnemyDefine kind) {
  const auto exp = static_cast<float>(DataConstants::EnemyData().GetExp(kind));
  // The fraction is dropped: 5 EXP at a multiplier of 1.5 gives 7.
  return static_cast<int>(DataConstants::ZoneData().CurrentZone().ZoneMultiply * exp);
}

}  // namespace

void GameControl::AddCoin() {
  const int value = DataConstants::ZoneData().CurrentZone().UnitItems.Coin;
  AddCoin(Manager().ModeGordMiner() ? value * kGoldMinerCoinFactor : value);
}

void GameControl::AddCoin(int amount) { SetCoin(SaturatingAdd(coin, amount)); }

// Both AddCoin overloads end here, so each coin change made through them is announced.
void GameControl::SetCoin(int amount) {
  coin = amount;
  Bus().Dispatch(EventKey::RefeshCoin);
}

void GameControl::AddGem(int amount) { gem = SaturatingAdd(gem, amount); }

void GameControl::AddEXP(int point) { expPoint = SaturatingAdd(expPoint, point); }

// At 99 one more gives 100, and further gears change nothing.
void GameControl::AddGear() { gearCount = std::min(gearCount + 1, kMostGears); }

void GameControl::AddHeadshot() { headshotCount = std::min(headshotCount + 1, kMostHeadshots); }

void GameView::Start() {
  InputManager::Instance()->eventUp.Connect(*this, [](const SwipeInfo& swipe) {
    Bus().Dispatch(EventKey::EventShootBall{.Rotation = swipe.Rotation});
  });
  Bus().AddListener<EventKey::EnemyDied>(
      *this, [this](const EventKey::EnemyDied& death) { AddEXP(ExpOfKill(death.Type)); });
}

// Adds to both tallies; calling the control directly would leave the loot line behind.
void GameView::AddEXP(int point) {
  control.AddEXP(point);
  Level().itemHub->ItemExp().AddQuantity(point);
}

}  // namespace vantor
