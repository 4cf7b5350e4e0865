#pragma once

#include "board/damage/damage_ball.h"
#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Enemy;
class GirdNote;

enum class HazardKind { Lava, Shadow, Smoke };

/// A hazard on one cell. It strikes the first enemy that enters and is used up, or clears itself
/// after a few waves. It leaves its cell's list whenever it is put away.
class NoteVFX : public Behaviour, public IDestroy {
 public:
  /// Takes a hazard from the pool and lays it on the cell.
  static NoteVFX& Lay(HazardKind kind, GirdNote& cell, float xDamage = 1,
                      bool unlimitedLife = false);

  /// Sets how hard it strikes, whether it lasts for ever, and the cell that it lies on.
  void SetXDamage(float factor, bool unlimited, GirdNote& cell);
  /// Counts that many waves as already lived.
  void SetCountWave(int waves) { countWave = waves; }
  virtual void DealDamage(Enemy& enemy);
  void SetPoolObject() override;

  /// Whether it is lava.
  virtual bool IsManga() const { return false; }
  /// Shows lava as plain or ultra, whichever the run's powerups call for.
  virtual void MagMa() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Its hit on an enemy.
  virtual DamageBall GetDamage(Enemy& enemy);
  virtual bool HasExpired() const;

  int countWave = 0;

 private:
  void CountWave();
  void LeaveCell();

  float xDamage = 1;
  bool unlimitedLife = false;
  Ref<GirdNote> gird;
};

}  // namespace vantor
