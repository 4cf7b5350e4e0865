#include "board/attacks/ball_bomd.h"

namespace vantor {
namespace {

constexpr float kDropHeight = 10;
constexpr float kDropSeconds = 0.35f;

void BuildBomb(Node& node) {
  node.Add<Trail>(0.1f, 0.6f, BoardOrder::kBalls - 2)
      .SetTint(DataConstants::DamageColorData().Of(BallType::B_11).SkillColor);
  node.Add<Sprite>("balls/bomb", Vec2{1.1f, 1.1f}, BoardOrder::kBalls);
  node.Add<BallBomd>();
}

}  // namespace

BallBomd& BallBomd::Spawn() {
  return *vantor::Spawn<BallBomd>({"Bomb", BuildBomb}, &Level().vfxHub->GetNode());
}

void BallBomd::StartAnim(Enemy* target, int damage, bool debuffBurn) {
  if (!target || !target->GetNode().IsActive()) return SetPoolObject();
  const Vec2 ground = target->Position();
  DamageBall hit(damage, ground, false, BallType::B_11);
  hit.Type = DamageType::Fire;
  hit.DebuffBurn = debuffBurn;

  GetNode().SetPosition(ground + Vec2{0, kDropHeight});
  // The cell is taken now: by the landing the target may be dead, and have none.
  Tween::Move(GetNode(), ground, kDropSeconds)
      .Ease(Ease::Linear)
      .OnComplete([this, hit, cell = target->girdNote] {
        ShowBlast(hit.Position);
        SetPoolObject();
        if (cell) DealDamage(*cell, hit);
      });
}

void BallBomd::DealDamage(const GirdNote& centre, const DamageBall& hit) {
  HitArea(Level().gird->GetSmokeB14Zone(centre), hit);
}

void BallBomd::ShowBlast(Vec2 position) { ShowBombBlast(position); }

void BallBomd::SetPoolObject() { Recycle(*this); }

}  // namespace vantor
