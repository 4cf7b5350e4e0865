/*
 * Flies a pooled missile along a curve to one enemy and strikes on arrival. Attack picks the
 * target, fixes the end point and starts a tween, whose completion runs the caller's callback,
 * reports to the ball hub, shows the blast, strikes and recycles, in that order. The missile and
 * its target may be put away along the way, so both are held through ThisLife and tested before
 * use.
 */
#include "board/attacks/rocket.h"

#include "battle/level_manager.h"
#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_note.h"
#include "board/damage/damage_factory.h"
#include "board/geometry.h"
#include "board/run_rules.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kFlightSeconds = 0.5f;

/// The first whose powerup is held dresses the missile.
constexpr std::pair<PowerupType, const char*> kElementPictures[] = {
    {PowerupType::P_70, "balls/missile_fire"},
    {PowerupType::P_71, "balls/missile_ice"},
    {PowerupType::P_72, "balls/missile_electric"},
    {PowerupType::P_73, "balls/missile_wind"},
};

/// Whether the powerup is held and a roll of 0 to 100 is at most `highest`.
bool Triggers(PowerupType powerup, int highest) {
  // The roll has 101 outcomes, so a `highest` of 50 passes on 51 of them and 5 passes on 6. It is
  // made only if the powerup is held.
  return Level().ContainsPowerup(powerup) && Random::Rules().Range(0, 101) <= highest;
}

void BuildRocket(Node& node) {
  node.Add<Particles>("trail/missile", BoardOrder::kBalls - 1);
  auto& picture = node.Add<Sprite>(Picture(), Vec2{0.8f, 0.8f}, BoardOrder::kBalls);
  node.Add<Rocket>(node.Add<Ball>(BallType::B_6_1, LayerMask{0}), picture);
}

}  // namespace

Rocket& Rocket::Spawn(Node& parent, Vec2 position) {
  return *vantor::Spawn<Rocket>({"Missile", BuildRocket}, &parent, position);
}

Rocket::Rocket(Ball& ball, Sprite& picture) : ball(ball), spRocket(picture) {}

void Rocket::OnEnable() {
  onMove = ignoreSplit = false;
  UpdateUIRocket();
}

void Rocket::UpdateUIRocket() {
  for (const auto& [powerup, picture] : kElementPictures) {
    if (Level().ContainsPowerup(powerup)) return spRocket->SetPicture(picture);
  }
  spRocket->SetPicture("balls/missile");
}

void Rocket::Attack(Vec2 start, float damage, Arrival onArrived, bool isX3, Enemy* target) {
  // A second call during the flight is ignored, its callback included, until OnEnable clears the
  // flag.
  if (std::exchange(onMove, true)) return;
  if (!target) target = Level().enemyHub->EnemyLowHp();
  if (!target) return SetPoolObject();

  Node& node = GetNode();
  // Fixed at launch: the missile does not follow a target that moves, though Strike then places
  // the hit where the target stands.
  const Vec2 end = target->Position();
  const Vec2 swing{Random::Looks().Range(-3, 3), Random::Looks().Range(-5, 5)};
  const auto faceTarget = [&node, end] {
    // At the end point the difference is zero and has no heading, so the last rotation stays.
    if (node.Position() != end) node.SetRotation(HeadingOf(end - node.Position()));
  };
  node.SetPosition(start);
  faceTarget();
  Tween::Bezier(node, end, start, start + swing, kFlightSeconds)
      .Ease(Ease::Linear)
      .OnUpdate(faceTarget)
      .OnComplete([=, this, victim = ThisLife(*target)] {
        // Taken before the callback and the hub run, so that the tests below notice if either has
        // put the missile away.
        const Ref<Rocket> self = ThisLife(*this);
        if (onArrived) onArrived(victim ? victim->girdNote.Get() : nullptr);
        Level().ballHub->BallRecycle();
        Level().vfxHub->SpawnVfx(isX3 ? Vfx::MissileHitX3 : Vfx::MissileHitX1, end);
        if (self && victim && !victim->Died()) Strike(*victim, damage);
        // The last kill of a battle sweeps the missiles away, this one too.
        if (self) SetPoolObject();
      });
}

void Rocket::Strike(Enemy& target, float damage) {
  DamageBall hit(DamageFactory::Truncate(damage), target.Position(), false, BallType::B_6_1);
  SetDebuffMissileInPowerup(hit);
  // Read before the blow, which may end the battle and put this missile away, and ignoreSplit is
  // cleared on its next use.
  const bool followsUp = Powers().P45Active && !ignoreSplit;
  target.TakeDamage(hit, ball.Get());
  if (followsUp) Level().ballHub->SpawnRocket(hit.Position);
}

void Rocket::SetDebuffMissileInPowerup(DamageBall& hit) {
  // Each debuff is rolled separately, so one hit can carry all three, while the picture shows only
  // the first powerup held.
  hit.DebuffBurn = Triggers(PowerupType::P_70, 50);
  hit.DebuffFrozen = Triggers(PowerupType::P_71, 5);
  hit.DebuffStatic = Triggers(PowerupType::P_72, 25);
  // Needs no roll and leaves the hit unmarked.
  if (Level().ContainsPowerup(PowerupType::P_73)) Level().ballHub->AddTyphoon(1);
}

void Rocket::SetPoolObject() { Recycle(*this); }

}  // namespace vantor
