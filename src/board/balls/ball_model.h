#pragma once

#include "data/kinds/ball_type.h"

namespace vantor {

/// The chances that the run's powerups give a ball's hit, and the ball's own on top of them, all in
/// percent. Every check rolls anew.
class BallModel {
 public:
  /// A success is announced on the bus.
  bool CheckHeadShot() const;
  bool CheckDebuffFrozen() const;
  bool CheckDebuffStatic() const;
  bool CheckDebuffPierce() const;
  /// Only a fire ball has this chance.
  bool CheckDebuffBurn(BallType kind) const;

  /// Each adds to the ball's own chance, or with `reset` clears it.
  void AddBallDebuffFrozen(int percent, bool reset) { bd_Frozen = reset ? 0 : bd_Frozen + percent; }
  void AddBallDebuffBurn(int percent, bool reset) { bd_Burn = reset ? 0 : bd_Burn + percent; }
  void AddBallDebuffStatic(int percent, bool reset) { bd_Static = reset ? 0 : bd_Static + percent; }

 private:
  int bd_Burn = 0;
  int bd_Frozen = 0;
  int bd_Static = 0;
};

}  // namespace vantor
