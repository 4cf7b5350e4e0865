#pragma once

#include "powerups/effects/vfx_base.h"

namespace vantor {

class Enemy;
class Line;

/// `Vfx::Shuriken`: it flies from one enemy to another, for twice the backstab ball's damage.
class ShurikenVFX final : public VfxBase {
 public:
  explicit ShurikenVFX(Node& node);
  void StartAnim(Enemy* from, Enemy* nextEnemy);

 private:
  Routine Fly(Ref<Enemy> target);

  Ref<Node> shuriken;
  Ref<Node> explore;
};

/// `Vfx::Lightning` and `LightningPlus`: a bolt that hits at once.
class Lightning final : public VfxBase {
 public:
  void StartAnim(Enemy* target, int damage, bool debuffStatic);
};

/// `Vfx::Wind`: a typhoon that hits at once, spreads what the run's powerups tell it to, and may
/// push a survivor back.
class Wind final : public VfxBase {
 public:
  void StartAnim(Enemy* target, float damage, float percentPushUp);
};

/// A drill that hits everyone on its line of cells; its hits count towards the combo.
class Drill : public VfxBase {
 protected:
  /// From that cell to the far edge, by steps of so many rows and columns.
  void Launch(int damage, int row, int col, int rowStep, int colStep);

 private:
  Routine Bore(int damage, int row, int col, int rowStep, int colStep);
};

/// `Vfx::VfxDrilHorizontal`: along the row of the enemy with the least maximum HP.
class DrillHorizontal final : public Drill {
 public:
  void StartAnim(int damage);
};

/// `Vfx::VfxDrilVertical`: up the column of that enemy, or without one of the frailest.
class DrillVertical final : public Drill {
 public:
  void StartAnim(int damage, Enemy* target = nullptr);
};

/// `Vfx::Laser`: only the beam; whoever fires it deals the damage.
class Laser final : public VfxBase {
 public:
  explicit Laser(Line& line);
  /// It overhangs both ends: `start` is the left one, or the top one.
  void LaserBeam(Vec2 position, Vec2 start, Vec2 end, bool horizontal);

 private:
  Ref<Line> line;
};

}  // namespace vantor
