#pragma once

#include "board/items/item.h"

namespace vantor {

/// An item that takes up a cell and walks down the board with the enemies, until a ball touches it
/// or it leaves past the last row.
class CellItem : public Item {
 public:
  using Item::Item;

  void SetNote(GirdNote& cell);
  /// Marks it as settled.
  void SetInit() { init = true; }
  void Move(GirdNote* cell) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The first ball has touched it.
  virtual void TriggerCollect() = 0;

 private:
  void RefreshNote();
  void ResetNote();
  void FinishStep();

  Ref<GirdNote> girdNote;
};

/// One more basic ball. Once touched it drops to the hero's line.
class ItemBall final : public CellItem {
 public:
  explicit ItemBall(Parts parts) : CellItem(ItemType::Ball, std::move(parts)) {}

  void OnEnable() override;

 private:
  void TriggerCollect() override;
  void Collect() override;
};

/// A powerup pick. Once touched it bursts open where it is.
class ItemBox final : public CellItem {
 public:
  ItemBox(Parts parts, Node& closed, Node& opened);

  void OnEnable() override;

 private:
  void TriggerCollect() override;
  void Collect() override;
  void ShowOpen(bool open);

  Ref<Node> goBox;
  Ref<Node> tfQuest;
};

}  // namespace vantor
