#pragma once

#include <vector>

#include "board/items/item.h"
#include "board/items/item_collected.h"

namespace vantor {

class CellItem;
class Enemy;
struct ItemRezone;

/// The keeper of the battle's items: it places each wave's ball or box, makes the drops, has them
/// collected, and counts the run's loot.
class ItemHub final : public Behaviour {
 public:
  /// `collected` holds the items in flight, and lies outside the hub.
  explicit ItemHub(Node& collected);

  // The loot: five fixed lines, then one for each kind of ball or piece found.

  const std::vector<ItemCollected>& ItemCollecteds() const { return itemCollecteds; }
  ItemCollected& Itemcoin() { return itemCollecteds[0]; }
  ItemCollected& ItemGem() { return itemCollecteds[1]; }
  ItemCollected& ItemExp() { return itemCollecteds[2]; }
  ItemCollected& ItemMagicStone() { return itemCollecteds[3]; }
  ItemCollected& Cristal() { return itemCollecteds[4]; }
  void AddBall(BallType kind);

  // Items on cells.

  void SpawnItemOnNewWave();
  /// Without a cell they take a free one of row 1. Each comes only on its own waves.
  void SpawnItemBall(GirdNote* cell = nullptr);
  void SpawnItemBox(GirdNote* cell = nullptr);
  void SetLockSpawn(bool state) { lockSpawn = state; }
  void LoadDataRezone(const std::vector<ItemRezone>& saved);
  /// The oldest one there is, or null.
  Item* GetItemBall() const { return FirstOf(ItemType::Ball); }
  Item* GetItemBox() const { return FirstOf(ItemType::Box); }

  // Drops. Gears, pieces and stones fall only once the second zone is unlocked.

  void SpawnItemOnEnemyDeath(ItemType type, Vec2 position);
  /// The drops of a combo's milestones, at the enemy hit last.
  void SpawnItemOnCombo(int combo, Enemy* enemy);
  /// What a boss of the piece trial leaves.
  void SpawnItemBoss(Vec2 position);
  void SpawnItemCoin(Vec2 position);
  void SpawnItemHP(Enemy& enemy);
  void SpawnItemGear(Vec2 position);
  void SpawnItemBallPiece(Vec2 position, Rarity rarity = Rarity::Common);
  /// Each roll that is not epic makes the next a little likelier to be.
  Rarity RandomBallRarity();
  void SpawnItemMagicStone(Vec2 position);
  void SpawnItemHeroPiece(Vec2 position);
  /// The chest of the first battle's boss.
  void SpawnBoxBossTutorial(Vec2 position);
  /// The lucky wheel's burst of coins or gems; it only shows the prize.
  void SpawnItemSpin(bool isCoin);

  /// Sends every claimed item on its way.
  void CollectItem();
  /// Whether any is still flying.
  bool HasItem() const { return tfCollected->ChildCount() > 0; }
  /// Lands every item in flight at once, with what its arrival brings.
  void LandAll();
  Node& TfCollected() const { return *tfCollected; }
  /// The HUD gives its coin counter, for coins to fly to.
  void SetCoinTarget(Node& counter) { tfCoin = counter; }
  Vec2 CoinTarget() const;

  /// Removes every item and resets the loot, for a new battle.
  void Pooling();

  void OnCreate() override;

 private:
  void ItemOnTutorial();
  void DropOnCell(ItemType type, GirdNote* cell);
  CellItem& Place(ItemType type, GirdNote& cell);
  Item& Drop(ItemType type, Vec2 position);
  Item* FirstOf(ItemType type) const;
  void AddToLoot(const ItemCollected& found);
  /// A delayed call that `Pooling` cancels.
  void Later(float seconds, Tween::Callback callback);
  void PoolItemColected();

  Ref<Node> tfCollected;
  Ref<Node> tfCoin;
  /// The balls and boxes of this battle, oldest first.
  std::vector<Ref<Item>> cellItems;
  std::vector<ItemCollected> itemCollecteds;
  /// The chance of an epic piece, in thousandths.
  int PercentItemRarty = 0;
  bool lockSpawn = false;
};

/// The hub, and beside it the holder of flying items.
ItemHub& BuildItemHub(Node& parent);

}  // namespace vantor
