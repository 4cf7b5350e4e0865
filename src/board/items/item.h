#pragma once

#include "board/idestroy.h"
#include "data/kinds/item_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Drawable;
class GirdNote;
class ShadowBallItem;

/// Anything on the playfield that the hero can pick up. Once claimed, it waits for the end of the
/// volley, and then flies to the hero or to the coin counter.
class Item : public Behaviour, public IDestroy {
 public:
  /// `icon` bobs above `shadow`; `glow` pulses with it.
  struct Parts {
    Ref<Node> icon;
    Ref<ShadowBallItem> shadow;
    Ref<Drawable> glow;
  };

  Item(ItemType type, Parts parts) : Type(type), parts(std::move(parts)) {}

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
  /// Ends its flight at once, as if it had arrived, and puts it away. Also puts away one that is
  /// not yet on its way.
  void Land();
  void SetPoolObject() override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Runs once, when it already lies under the hub's holder of flying items.
  virtual void Collect() = 0;

  /// Grows from nothing.
  Tween Appear();
  /// Rises by `height` and sinks again, for ever, taking `seconds` each way.
  void Bob(float height, float seconds);
  /// Flies to the hero, who takes it, while its scale goes to `endScale`.
  void FlyToHero(float seconds, float endScale, Tween::Callback onArrival = {});
  /// Swoops to the coin counter, shrinking on the way, and is put away there.
  void FlyToCounter(float seconds, Ease ease, Tween::Callback onArrival = {});
  /// How long a flight to the hero takes at the pace of a ball.
  float SecondsToHero() const;
  /// How long a flight to the coin counter takes.
  float GetTimeMove(float unitsPerSecond) const;

  Parts parts;
  /// What its arrival does, kept until it lands.
  Tween::Callback arrival;
  bool init = false;
  bool collected = false;
  bool moveCompleted = true;

 private:
  void OnCollectItem();
};

}  // namespace vantor
