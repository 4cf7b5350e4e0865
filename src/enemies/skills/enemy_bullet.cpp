/*
 * Sends a pooled bullet from an enemy to the hero and deals its damage on arrival. Shoot dresses
 * the bullet for the shooter's kind and works out the damage at once, so later changes to the
 * shooter do not alter it. Fly then moves it in a straight line, reports the hit, calls back and
 * returns it to the pool.
 */
#include "enemies/skills/enemy_bullet.h"

#include <cmath>

#include "battle/level_manager.h"
#include "board/damage/damage_factory.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "enemies/looks/enemy_animation.h"
#include "engine/render/sprite.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

/// In world units a second.
constexpr float kSpeed = 40;
constexpr float kUnitBulletScale = 1.3f;
constexpr float kBossBulletScale = 1.9f;

void BuildBullet(Node& node) {
  // Left without a picture, since one template serves all kinds and Shoot sets the picture each
  // time.
  node.Add<Sprite>(Picture(), EnemyOrder::kFront);
  node.Add<EnemyBullet>();
}

}  // namespace

void EnemyBullet::Shoot(Enemy& shooter, std::function<void()> landed) {
  const EnemyBaseInfor& row = shooter.Model().Row();
  const Ref<EnemyBullet> bullet = Spawn<EnemyBullet>(
      {"EnemyBullet", BuildBullet}, &Level().enemyHub->TfBullet(), shooter.Position());
  bullet->GetNode().Get<Sprite>()->SetPicture(row.Bullet);
  bullet->GetNode().SetScale(row.IsBoss ? kBossBulletScale : kUnitBulletScale);

  // Rounds to the nearest whole number, by default with halves going to the even one: a factor of
  // 1.5 on 3 damage gives 4.5 and so 4.
  const float damage = std::nearbyint(row.BulletFactor * static_cast<float>(shooter.GetDamage()));
  bullet->Fly(DamageFactory::Truncate(damage), ThisLife(shooter), std::move(landed));
}

void EnemyBullet::Fly(int damage, Ref<Enemy> shooter, std::function<void()> landed) {
  // Read once, so the bullet does not follow the hero. At 40 units a second, a way of 10 takes a
  // quarter of a second.
  const Vec2 target = Level().playerView->Position();
  const Vec2 way = target - GetNode().Position();
  GetNode().SetRotation(HeadingOf(way));
  Tween::Move(GetNode(), target, glm::length(way) / kSpeed)
      .Ease(Ease::Linear)
      .OnComplete([this, damage, shooter = std::move(shooter), landed = std::move(landed)] {
        Bus().Dispatch(EventKey::EventPlayerTakeDamage{damage, shooter});
        if (landed) landed();
        // Comes last, because once in the pool the bullet may be handed out again.
        ReturnToPool();
      });
}

}  // namespace vantor
