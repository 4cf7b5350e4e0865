/*
 * Drops a pooled bomb on an enemy and, when the fall ends, deals one fire hit to the cells around.
 * StartAnim settles the hit and the cell before the fall, and the landing callback works from
 * those copies, so a target that moves or dies meanwhile does not shift the blast. DealDamage and
 * ShowBlast are static and use nothing of the bomb itself.
 */
#include "board/attacks/ball_bomd.h"

#include "battle/level_manager.h"
#include "board/attacks/area_hit.h"
#include "board/cells/gird_view.h"
#include "enemies/enemy.h"
#include "engine/particles/particles.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/vfx_base.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kDropHeight = 10;
constexpr float kDropSeconds = 0.35f;

void BuildBomb(Node& node) {
  node.Add<Particles>("fire/bomb", VfxOrder::kEffects);
  node.Add<BallBomd>();
}

void BuildBlast(Node& node) {
  node.Add<AutoDespawnVfx>(node.Add<Particles>("fire/great_blast", VfxOrder::kEffects));
}

}  // namespace

BallBomd& BallBomd::Spawn() {
  return *vantor::Spawn<BallBomd>({"Bomb", BuildBomb}, &Level().vfxHub->GetNode());
}

void BallBomd::StartAnim(Enemy* target, int damage, bool debuffBurn) {
  // A missing or inactive target sends the bomb straight back, with no blast and no damage.
  if (!target || !target->GetNode().IsActive()) return SetPoolObject();
  const Vec2 ground = target->Position();
  DamageBall hit(damage, ground, false, BallType::B_11);
  hit.Type = DamageType::Fire;
  hit.DebuffBurn = debuffBurn;

  // Linear easing makes the fall steady, at 10 / 0.35, or about 29 units a second.
  GetNode().SetPosition(ground + Vec2{0, kDropHeight});
  // The cell is taken now: by the landing the target may be dead, and have none.
  Tween::Move(GetNode(), ground, kDropSeconds)
      .Ease(Ease::Linear)
      .OnComplete([this, hit, cell = target->girdNote] {
        ShowBlast(hit.Position);
        SetPoolObject();
        // Without a cell at launch the blast still shows, but nobody is hurt.
        if (cell) DealDamage(*cell, hit);
      });
}

void BallBomd::DealDamage(const GirdNote& centre, const DamageBall& hit) {
  HitArea(Level().gird->GetSmokeB14Zone(centre), hit);
}

void BallBomd::ShowBlast(Vec2 position) {
  vantor::Spawn({"BombBlast", BuildBlast}, &Level().vfxHub->GetNode(), position);
}

void BallBomd::SetPoolObject() { Recycle(*this); }

}  // namespace vantor
