/*
 * Runs the strikes that a powerup or ball sends at enemies, from aiming to the return to the pool.
 * Except for the laser, each `StartAnim` first checks its target and puts the effect away at once
 * if there is none to hit. Lightning and wind deal their damage inside the call, whereas the
 * shuriken and the drills deal it from a routine, as their picture gets there. The laser only
 * draws.
 */
#include "powerups/effects/strikes.h"

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_factory.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "engine/particles/particles.h"
#include "engine/render/line.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

constexpr float kImpactSeconds = 1;
constexpr float kShurikenSeconds = 0.35f;
constexpr int kShurikenFactor = 2;
constexpr float kTyphoonSeconds = 1.5f;
constexpr Vec2 kTyphoonOffset{0, -1};
constexpr int kTyphoonDropPercent = 50;
constexpr float kDrillSecondsPerCell = 0.05f;
constexpr float kLaserOverhangUnits = 7;
constexpr float kLaserSwellSeconds = 0.1f;

constexpr PowerupType kTyphoonDrop = PowerupType::P_60;
constexpr PowerupType kTyphoonBurn = PowerupType::P_61;
constexpr PowerupType kTyphoonFrozen = PowerupType::P_62;
constexpr PowerupType kTyphoonStatic = PowerupType::P_63;

bool IsAlive(const Enemy* enemy) { return enemy && !enemy->Died(); }

/// Gives the ailment to some other enemy, unless that one is already static.
void CarryToAnother(const Enemy& from, DebuffType ailment) {
  Enemy* other = Level().enemyHub->RandomEnemy(&from);
  // Only static is checked for a repeat: an enemy that is already frozen gets the frozen debuff
  // set again. Null means that there was nobody else to pick.
  if (!other || (ailment == DebuffType::Static && other->DebuffControl().IsStatic())) return;
  other->DebuffControl().SetDebuff(ailment);
}

// The three powerups act independently, so one strike can spread several ailments. Burn and frozen
// need the struck enemy to have that ailment already; static needs only the powerup.
void SpreadByTyphoon(const Enemy& struck) {
  Debuff& ailments = struck.DebuffControl();
  if (Level().ContainsPowerup(kTyphoonBurn) && ailments.IsBurning()) {
    ailments.ActiveTyphoonBurn(true);
  }
  if (Level().ContainsPowerup(kTyphoonFrozen) && ailments.IsFrozen()) {
    CarryToAnother(struck, DebuffType::Frozen);
  }
  if (Level().ContainsPowerup(kTyphoonStatic)) CarryToAnother(struck, DebuffType::Static);
}

}  // namespace

ShurikenVFX::ShurikenVFX(Node& node)
    : shuriken(AddHiddenParticles(node, "strike/shuriken")),
      explore(AddHiddenParticles(node, "hit/slash")) {}

void ShurikenVFX::StartAnim(Enemy* from, Enemy* nextEnemy) {
  // `from` only gives the starting point, so it may be dead, but it must not be null.
  if (!from || !IsAlive(nextEnemy)) return ReturnToPool();
  GetNode().SetPosition(nextEnemy->Position());
  explore->SetActive(false);
  // The node is switched off before it is moved and on again afterwards, because its particles
  // start when it is switched on. `explore` may still be on from an earlier use of this pooled
  // object.
  shuriken->SetActive(false);
  shuriken->SetPosition(from->Position());
  shuriken->SetActive(true);
  // The flight and the impact are timed together: 0.35 + 1 = 1.35 seconds.
  Run(ReturnAfter(kShurikenSeconds + kImpactSeconds));
  Run(Fly(ThisLife(*nextEnemy)));
}

Routine ShurikenVFX::Fly(Ref<Enemy> target) {
  // The parent node stands where the target was at launch, so local zero is that spot, even if the
  // target moves meanwhile.
  Tween::LocalMove(*shuriken, {0, 0}, kShurikenSeconds).Ease(Ease::OutQuad);
  co_await Seconds(kShurikenSeconds);
  // The target can die during the flight. The effect then ends here, without a hit or an impact.
  if (!IsAlive(target.Get())) co_return ReturnToPool();

  shuriken->SetActive(false);
  explore->SetActive(true);
  const int damage =
      DamageFactory::Times(DamageFactory::GetBallDamage(BallType::B_9), kShurikenFactor);
  target->TakeDamage({damage, target->Position(), /*addCombo=*/false, BallType::B_9});
}

void Lightning::StartAnim(Enemy* target, int damage, bool debuffStatic) {
  if (!IsAlive(target)) return ReturnToPool();
  GetNode().SetPosition(target->Position());
  Run(ReturnAfter(kImpactSeconds));

  DamageBall hit(damage, target->Position(), /*addCombo=*/false, BallType::B_13);
  hit.DebuffStatic = debuffStatic;
  target->TakeDamage(hit);
}

void Wind::StartAnim(Enemy* target, float damage, float percentPushUp) {
  if (!IsAlive(target)) return ReturnToPool();
  GetNode().SetPosition(target->Position() + kTyphoonOffset);
  Run(ReturnAfter(kTyphoonSeconds));

  DamageBall hit(DamageFactory::Truncate(damage), target->Position(), /*addCombo=*/false,
                 BallType::B_5);
  hit.Type = DamageType::Wind;
  // The drop is decided before `TakeDamage`, since `CheckDeath` asks whether this hit is going to
  // kill. The 50 percent roll comes last in the condition, so `Random::Rules()` is drawn from only
  // for a killing hit with the powerup.
  if (target->Model().CheckDeath(hit) && Level().ContainsPowerup(kTyphoonDrop) &&
      Random::Rules().Chance(kTyphoonDropPercent)) {
    Level().itemHub->SpawnItemHP(*target);
  }
  target->TakeDamage(hit);
  SpreadByTyphoon(*target);
  // The spread above happens whether or not the target survived, but a push needs a survivor.
  if (IsAlive(target) && Random::Rules().Chance(DamageFactory::Truncate(percentPushUp))) {
    target->Control().SetOnPushUp(1);
  }
}

void Drill::Launch(int damage, int row, int col, int rowStep, int colStep) {
  const int cells = rowStep != 0 ? kBoardRows : kBoardColumns;
  const float seconds = kDrillSecondsPerCell * static_cast<float>(cells);
  const Vec2 from = CellCentre(row, col);
  // This is one cell past the last when the drill starts at an edge, so the picture leaves the
  // board. It passes one cell per 0.05 seconds, the pace of `Bore`; a line of 6 cells would take
  // 0.3 seconds.
  const Vec2 to = CellCentre(row + rowStep * cells, col + colStep * cells);
  GetNode().SetPosition(from);
  GetNode().SetRotation(HeadingOf(to - from));
  GetNode().Get<Particles>()->Play();
  Tween::Move(GetNode(), to, seconds).Ease(Ease::Linear);
  Run(Bore(damage, row, col, rowStep, colStep));
}

Routine Drill::Bore(int damage, int row, int col, int rowStep, int colStep) {
  // A boss lies across two of the cells, and is hit once.
  Ref<Enemy> lastHit;
  // Each cell is looked up when the drill reaches it, so an enemy that has moved in or out since
  // the launch is treated by where it stands now.
  for (; IsOnBoard(row, col); row += rowStep, col += colStep) {
    Enemy* enemy = Level().gird->GetGirdById(row, col)->Occupant();
    if (enemy && lastHit != enemy) {
      lastHit = enemy;
      enemy->TakeDamage({damage, enemy->Position(), /*addCombo=*/true});
    }
    co_await Seconds(kDrillSecondsPerCell);
  }
  // The drill has no timer: the end of this loop is what returns it.
  ReturnToPool();
}

void DrillHorizontal::StartAnim(int damage) {
  const Enemy* target = Level().enemyHub->GetLowPercentHPEnemy();
  if (!target || !target->girdNote) return ReturnToPool();
  Launch(damage, target->girdNote->row, 0, 0, 1);
}

void DrillVertical::StartAnim(int damage, Enemy* target) {
  if (!target) target = Level().enemyHub->GetLowPercentHPEnemy();
  if (!target || !target->LastNote()) return ReturnToPool();
  // It starts on the last row and steps towards row 0. A given target is used as it is; only null
  // falls back to the hub's choice.
  Launch(damage, kBoardRows - 1, target->LastNote()->col, -1, 0);
}

Laser::Laser(Line& line) : line(line) {}

void Laser::LaserBeam(Vec2 position, Vec2 start, Vec2 end, bool horizontal) {
  PlaySfx(SfxDefine::BallElictric);
  GetNode().SetPosition(position);
  // Subtracted from `start` and added to `end`, this lengthens the beam both ways. For a vertical
  // beam it is (0, -7), which moves the start up by 7 and the end down by 7.
  const Vec2 overhang = kLaserOverhangUnits * (horizontal ? Vec2{1, 0} : Vec2{0, -1});
  line->SetPoints({start - overhang, end + overhang});
  line->SetWidth(0);
  Tween::Value(*line, 0, 1, kLaserSwellSeconds, [this](float width) {
    line->SetWidth(width);
  }).Loops(2, Loop::BackAndForth);
  // The width goes from 0 to 1 and back, 0.1 seconds each way, so the beam is returned after 0.2,
  // when it is thin again.
  Run(ReturnAfter(2 * kLaserSwellSeconds));
}

}  // namespace vantor
