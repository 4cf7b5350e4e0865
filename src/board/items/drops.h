#pragma once

#include "board/items/item.h"

namespace vantor {

/// A coin, which counts when it reaches the counter.
class ItemCoin final : public Item {
 public:
  explicit ItemCoin(Parts parts) : Item(ItemType::Coin, std::move(parts)) {}

  void OnEnable() override;

 private:
  void Collect() override;
};

/// A drop that flies to the hero. Pieces and stones need no more: they are counted as they fall.
class ItemDrop : public Item {
 public:
  using Item::Item;

  void OnEnable() override;

 private:
  void Collect() override;
};

/// A heart, which heals the hero by the zone's amount.
class ItemHp final : public ItemDrop {
 public:
  explicit ItemHp(Parts parts) : ItemDrop(ItemType::Hp, std::move(parts)) {}

  void SetFromBoss(bool boss) { isBoss = boss; }

 private:
  void Collect() override;

  bool isBoss = false;
};

/// A gear, which adds one percent to the hero's damage.
class ItemGear final : public ItemDrop {
 public:
  explicit ItemGear(Parts parts) : ItemDrop(ItemType::Gear, std::move(parts)) {}

 private:
  void Collect() override;
};

/// A coin or gem of the lucky wheel's burst, which is worth nothing and collects itself.
class ItemSpin final : public Item {
 public:
  explicit ItemSpin(Parts parts) : Item(ItemType::Coin, std::move(parts)) {}

  void OnEnable() override;

 private:
  void Collect() override;
};

}  // namespace vantor
