/*
 * Drops particles from above and acts when they land. Each StartAnim prepares a hit for DropOn,
 * which fixes the landing point and checks the target again on arrival; a meteorite aims at a cell
 * and uses Drop directly. Drop shows the fall, then the impact, and then calls `land`.
 */
#include "powerups/effects/falling_strikes.h"

#include "board/cells/gird_note.h"
#include "board/cells/note_vfx.h"
#include "board/damage/damage_factory.h"
#include "data/data_dynamic.h"
#include "enemies/enemy.h"

namespace vantor {
namespace {

constexpr float kDropUnits = 10;
constexpr int kEndlessLavaLevel = 12;

/// `DropOn` places it.
DamageBall EffectHit(int damage, DamageType element, BallType kind = BallType::B_0) {
  DamageBall hit(damage, {0, 0}, /*addCombo=*/false, kind);
  hit.Type = element;
  return hit;
}

void StrikeCell(GirdNote& cell, int damage) {
  // An occupied cell passes on the damage and gets no lava.
  if (Enemy* enemy = cell.Occupant()) {
    enemy->TakeDamage({damage, cell.Position(), /*addCombo=*/false});
    return;
  }
  // Level 12 itself already makes the lava endless; level 11 does not.
  const bool endless = DataDynamic::BallData().GetLevel(BallType::B_7) >= kEndlessLavaLevel;
  NoteVFX::Lay(HazardKind::Lava, cell, static_cast<float>(damage), endless);
}

}  // namespace

FallingStrike::FallingStrike(Node& node, const Fall& fall)
    : fall(fall),
      falling(AddHiddenParticles(node, fall.falling)),
      impact(AddHiddenParticles(node, fall.impact)) {}

void FallingStrike::OnEnable() {
  // Drop ends with the impact still showing, so an effect that is used again must hide it first.
  falling->SetActive(false);
  impact->SetActive(false);
}

void FallingStrike::DropOn(Enemy* target, DamageBall hit) {
  if (!target || target->Died()) return ReturnToPool();
  // Set before the hit is copied into the callback, so the hit keeps this point even if the target
  // moves during the fall.
  hit.Position = target->Position();
  Run(Drop(hit.Position, [victim = ThisLife(*target), hit] {
    if (victim && !victim->Died()) victim->TakeDamage(hit);
  }));
}

Routine FallingStrike::Drop(Vec2 point, std::function<void()> land) {
  // Started before the fall, so it has to cover both parts: by default 0.35 + 1 = 1.35 seconds.
  Run(ReturnAfter(fall.seconds + fall.impactSeconds));
  GetNode().SetPosition(point);
  // With `fromY` at 0, a point at height 2 is approached from 12.
  falling->SetPosition({point.x, fall.fromY != 0 ? fall.fromY : point.y + kDropUnits});
  falling->SetActive(true);
  // The tween and the wait below share one duration, so the hit falls together with the arrival.
  Tween::Move(*falling, point, fall.seconds).Ease(fall.ease);
  co_await Seconds(fall.seconds);
  falling->SetActive(false);
  impact->SetActive(true);
  land();
}

void OrbStrike::StartAnim(Enemy* target, int damage, bool debuffBurn) {
  DamageBall hit = EffectHit(damage, element, kind);
  hit.DebuffBurn = debuffBurn;
  DropOn(target, hit);
}

void Skull::StartAnim(Enemy* target) {
  // The damage is worked out at the start of the fall, not at the landing.
  DamageBall hit = EffectHit(DamageFactory::GetDamage(DamageType::Physic), DamageType::Physic);
  hit.HeadShot = true;
  DropOn(target, hit);
}

void IceBall::StartAnim(Enemy* target, int damage) {
  DropOn(target, EffectHit(damage, DamageType::Ice));
}

void Meteorite::StartAnim(GirdNote* cell, int damage) {
  if (!cell) return ReturnToPool();
  // The cell is looked up on landing, so the hit goes to whoever stands there by then.
  Run(Drop(cell->Position(), [target = Ref(cell), damage] { StrikeCell(*target, damage); }));
}

}  // namespace vantor
