#pragma once

#include "board/idestroy.h"
#include "data/kinds/item_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class GirdNote;

/// Anything on the playfield that the hero can pick up. Once claimed, it waits for the end of the
/// volley, and then flies to the hero or to the coin counter.
class Item : public Behaviour, public IDestroy {
 public:
  explicit Item(ItemType type) : Type(type) {}

  const ItemType Type;

  /// Settled on its cell.
  bool Inited() const { return init; }
  /// Claimed, and no longer part of the board.
  bool IsCollected() const { return collected; }
  /// Its step of the enemies' move is over.
  bool MoveCompleted() const { return moveCompleted; }
  /// Takes one step down the board from that cell, and reports to the enemy phase.
  virtual void Move(GirdNote* /*cell*/) {}
  /// Claims it for the next collection.
  void SubscribeCollectEvent();
  void SetPoolObject() override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Runs once, when it already lies under the hub's holder of flying items.
  virtual void Collect() = 0;

  bool init = false;
  bool collected = false;
  bool moveCompleted = true;
};

}  // namespace vantor
