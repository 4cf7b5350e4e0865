#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// What a run has earned so far. Pieces and magic stones are on the item hub's loot lines.
class GameControl {
 public:
  static constexpr int kMostGears = 100;

  int Coin() const { return coin; }
  int Gem() const { return gem; }
  int EXPPoint() const { return expPoint; }
  int GearCount() const { return gearCount; }

  /// One coin picked up: the zone's value, and twice that for a gold miner.
  void AddCoin();
  void AddCoin(int amount);
  void SetCoin(int amount);
  void AddGem(int amount);
  void AddEXP(int point);
  void AddGear();
  void Pooling() { *this = {}; }

 private:
  int coin = 0;
  int gem = 0;
  int expPoint = 0;
  int gearCount = 0;
};

/// Keeps the run's counters, turns each kill into account EXP, and hands each released shot to the
/// launcher.
class GameView final : public Behaviour {
 public:
  GameControl& Control() { return control; }

  void AddCoin() { control.AddCoin(); }
  /// Also adds it to the loot.
  void AddEXP(int point);
  int GetTotalEXP() const { return control.EXPPoint(); }

  void Start() override;

 private:
  GameControl control;
};

}  // namespace vantor
