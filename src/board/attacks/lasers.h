#pragma once

namespace vantor {

class Enemy;
class GirdNote;

/// The row laser: one hit on every living enemy of a row.
struct HLaser {
  /// Through a target; nothing if that is missing, dead or on no cell.
  static void SpawnHLaser(float damage, Enemy* target, bool debuffStatic);
  /// Through a cell, whoever stands on it.
  static void FireThrough(float damage, const GirdNote& cell, bool debuffStatic);
};

/// The column laser.
struct VLaser {
  static void SpawnVLaser(float damage, Enemy* target, bool debuffStatic);
  static void FireThrough(float damage, const GirdNote& cell, bool debuffStatic);
};

}  // namespace vantor
