/*
 * Decides what falls from kills, combo milestones and trial bosses, and creates it. Each drop is
 * made by `Drop`, which scatters it round the given point and subscribes it to the collect event.
 * Ball pieces and magic stones are also entered in the loot as they fall. The rolls share the
 * `Random::Rules()` generator, so adding, removing or reordering one changes the results of those
 * after it.
 */
#include "board/items/item_hub.h"

#include "battle/game_manager.h"
#include "board/items/drops.h"
#include "board/items/item_templates.h"
#include "data/data_dynamic.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "foundations/pools/pool_manager.h"

namespace vantor {
namespace {

// The reach on each axis separately, so drops fill a square round the point, not a circle.
constexpr float kScatter = 0.7f;
constexpr int kGoldMinerCoins = 10;
constexpr int kKillPiecePercent = 5;
constexpr int kKillStonePerMille = 5;
constexpr int kEpicGainPerMille = 5;
constexpr int kRarePercent = 16;

/// A drop that may come at every multiple of a combo.
struct Milestone {
  int combo;
  int percent;

  // The roll is made only when the count is a multiple, so other counts use up no random number. A
  // count of 0 would pass as a multiple too.
  bool PaysAt(int count) const { return count % combo == 0 && Random::Rules().Chance(percent); }
};

// The milestones are tested independently: a combo of 1000 is a multiple of 100, 500 and 1000, so
// it rolls for all three and may drop all three.
constexpr Milestone kHeartMilestone{100, 30};
constexpr Milestone kPieceMilestone{500, 50};
constexpr Milestone kStoneMilestone{1000, 5};

bool CanSpawnItemPiece() { return DataDynamic::ZoneData().ZoneUnlocked > 1; }

}  // namespace

void ItemHub::SpawnItemOnEnemyDeath(ItemType type, Vec2 position) {
  const bool goldMiner = Manager().mode == GameMode::GoldMiner;
  if (type == ItemType::Coin) {
    for (int coin = 0; coin < (goldMiner ? kGoldMinerCoins : 1); ++coin) SpawnItemCoin(position);
  }
  // Gold miner battles give coins alone; the rolls for pieces and stones are not even made.
  if (goldMiner) return;
  if (Random::Rules().Chance(kKillPiecePercent)) SpawnItemBallPiece(position, RandomBallRarity());
  if (Random::Rules().Range(0, 1000) < kKillStonePerMille) SpawnItemMagicStone(position);
}

void ItemHub::SpawnItemOnCombo(int combo, Enemy* enemy) {
  if (!enemy) return;
  if (kHeartMilestone.PaysAt(combo)) SpawnItemHP(*enemy);
  if (kPieceMilestone.PaysAt(combo)) SpawnItemBallPiece(enemy->Position(), RandomBallRarity());
  if (kStoneMilestone.PaysAt(combo)) SpawnItemMagicStone(enemy->Position());
}

void ItemHub::SpawnItemBoss(Vec2 position) {
  if (Manager().mode != GameMode::Piecetrial) return;
  Random& random = Random::Rules();
  int pieces = random.Range(3, 5);
  pieces += random.Range(2, 4);
  // Two rolls always count, a third joins them half of the time, and one more piece comes in 1% of
  // cases. No rarity is passed, so all are common and the epic chance stays as it was.
  if (random.Chance(50)) pieces += random.Range(2, 4);
  if (random.Chance(1)) ++pieces;
  while (pieces-- > 0) SpawnItemBallPiece(position);
}

Item& ItemHub::Drop(ItemType type, Vec2 position) {
  // Where it falls sets how long its flight holds up the turn, so this is a matter of the rules.
  Random& random = Random::Rules();
  const Vec2 offset{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter)};
  // The parent is the hub, not `tfCollected`, so a drop lying on the board does not yet count for
  // `HasItem` or `LandAll`.
  Item& item = *Spawn<Item>(ItemTemplate(type), &GetNode(), position + offset);
  item.SubscribeCollectEvent();
  return item;
}

void ItemHub::SpawnItemCoin(Vec2 position) { Drop(ItemType::Coin, position); }

void ItemHub::SpawnItemHP(Enemy& enemy) {
  // The cast is unchecked and holds only because `ItemTemplate` builds an `ItemHp` for this type;
  // change the two together.
  static_cast<ItemHp&>(Drop(ItemType::Hp, enemy.Position())).SetFromBoss(enemy.IsBoss());
}

void ItemHub::SpawnItemGear(Vec2 position) {
  if (CanSpawnItemPiece()) Drop(ItemType::Gear, position);
}

void ItemHub::SpawnItemHeroPiece(Vec2 position) {
  if (CanSpawnItemPiece()) Drop(ItemType::HeroPiece, position);
}

void ItemHub::SpawnItemMagicStone(Vec2 position) {
  if (!CanSpawnItemPiece()) return;
  Drop(ItemType::MagicStone, position);
  // Counted at the drop, without waiting for the stone to be collected.
  ItemMagicStone().AddQuantity(1);
}

Rarity ItemHub::RandomBallRarity() {
  // From a chance of 0 the first roll cannot be epic. Each miss adds 5, so after ten misses the
  // next roll succeeds below 50 of 1000, or 5%; a success starts again from 0.
  if (Random::Rules().Range(0, 1000) < PercentItemRarty) {
    PercentItemRarty = 0;
    return Rarity::Epic;
  }
  PercentItemRarty += kEpicGainPerMille;
  return Random::Rules().Chance(kRarePercent) ? Rarity::Rare : Rarity::Common;
}

void ItemHub::SpawnItemBallPiece(Vec2 position, Rarity rarity) {
  if (!CanSpawnItemPiece()) return;
  Drop(ItemType::BallPiece, position);
  const std::vector<BallType> unlocked = DataDynamic::BallData().GetBalls(Status::Unlocked);
  // With nothing unlocked the piece is for `B_1`, so `Pick` is never given an empty list. The
  // dropped item itself is not told its kind or rarity; only the loot line holds them.
  const BallType kind = unlocked.empty() ? BallType::B_1 : Random::Rules().Pick(unlocked);
  AddToLoot({.Type = ItemCollectedType::IsBallPiece,
             .Quantity = 1,
             .Rarity = rarity,
             .ballPieceType = kind});
}

}  // namespace vantor
