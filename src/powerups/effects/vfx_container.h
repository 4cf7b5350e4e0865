#pragma once

#include "engine/scene/node.h"

namespace vantor {

/// The battle's effects. Most play once and put themselves away. Those that loop (`Drill`,
/// `IceSpike`, `VfxP31`, `EnemyBurn`, `FlameEnemy`, `FlameBoss`, `VfxSummonU4`, `VfxSummonU5`) must
/// be recycled by whoever spawned them, and those that carry a strike wait for its `StartAnim`.
/// The bomb and the cell hazards have their templates with the board.
enum class Vfx {
  // clang-format off
  Laser, Wind, FireOrb, HeadShotBall, BlackHoldBall, Lightning, LightningPlus, GambleBall,
  Meteorite, Shuriken, Drill, Skull, MissileHitX1, MissileHitX3, ComboActive, VfxP1, VfxP2, VfxP5,
  VfxP6, VfxP11, VfxP12N, VfxP12E, VfxP18, VfxP20, VfxP21, VfxP23Enemy, VfxP23Boss, VfxP24,
  VfxP25N, VfxP25E, VfxP31, VfxP36, VfxP37N, VfxP37E, VfxP43, VfxP46, VfxP48N, VfxP48E, VfxP54,
  VfxP55N, VfxP55E, VfxP57, VfxP58, VfxP65, VfxP66N, VfxP66E, VfxP74, VfxP79N, VfxP79E, VfxP86N,
  VfxP86E, VfxP87, VfxP96N, VfxP96E, VfxP103, VfxP105N, VfxP105E, VfxFireLava, VfxDrilVertical,
  VfxDrilHorizontal, EnemyAppear, EnemyDie, BossDie, EnemyMove, EnemyBurn, EnemyBurnDamage,
  FlameEnemy, FlameBoss, LaserHit, IceCombo, IceHit, IceSpike, IcePowerup, ThunderHit, LaserCombo,
  RevivaKill, FxReviva, VfxSummonU4, VfxSummonU5, HealEnemy, BallPhysicTrigger, BallIceTrigger,
  BallElictricTrigger, BallWindTrigger, BallFireTrigger, BloodHit, FxAddBall, GetItem, GetPW,
  ExpLevelUp, CircleDebuff, EnemyAttackOut, U7_IgmoreDamage, SnowBall1, SnowBall2, BossTeleportIn,
  BossTeleportOut, Add1Ball, Add2Ball, Add3Ball, Add4Ball, Add5Ball, Count
  // clang-format on
};

/// The template of every effect.
struct VfxContainer {
  static const Template& Get(Vfx kind);
};

}  // namespace vantor
