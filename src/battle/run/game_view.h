#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

/// What a run has earned so far. Pieces and magic stones that drop on the board are counted on the
/// item hub's loot lines instead.
class GameControl {
 public:
  static constexpr int kMostGears = 100;
  static constexpr int kMostHeadshots = 50;
  static constexpr int kSeasonPointStep = 5;

  int Coin() const { return coin; }
  int Gem() const { return gem; }
  int EXPPoint() const { return expPoint; }
  int GearCount() const { return gearCount; }
  int MagicStone() const { return magicStone; }
  int BallPiece() const { return ballPiece; }
  int HeroPiece() const { return heroPiece; }
  int SeasonPoint() const { return seasonPoint; }
  int HeadshotCount() const { return headshotCount; }

  /// One coin picked up: the zone's value, and twice that for a gold miner.
  void AddCoin();
  void AddCoin(int amount);
  void SetCoin(int amount);
  void AddGem(int amount);
  void AddEXP(int point);
  void AddGear();
  void AddHeadshot();
  void AddMagicStone() { ++magicStone; }
  void AddBallPiece() { ++ballPiece; }
  void AddHeroPiece() { ++heroPiece; }
  void AddSeasonPoint() { seasonPoint += kSeasonPointStep; }
  void Pooling() { *this = {}; }

 private:
  int coin = 0;
  int gem = 0;
  int expPoint = 0;
  int gearCount = 0;
  int magicStone = 0;
  int ballPiece = 0;
  int heroPiece = 0;
  int seasonPoint = 0;
  int headshotCount = 0;
};

/// Keeps the run's counters, turns each kill into account EXP, and hands each released shot to the
/// launcher.
class GameView final : public Behaviour {
 public:
  GameControl& Control() { return control; }

  void AddCoin() { control.AddCoin(); }
  /// Also adds it to the loot.
  void AddEXP(int point);
  void AddSeasonPoint() { control.AddSeasonPoint(); }
  int GetTotalEXP() const { return control.EXPPoint(); }

  void Start() override;

 private:
  GameControl control;
};

}  // namespace vantor
