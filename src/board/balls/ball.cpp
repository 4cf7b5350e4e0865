#include "board/balls/ball.h"

#include <glm/geometric.hpp>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/aim/debug_rays.h"
#include "board/balls/auto_collect_ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_look.h"
#include "board/geometry.h"
#include "board/skills/ball_skill.h"
#include "engine/physics/physics.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/sound/sound_hub.h"
#include "platform/log.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kFlightScale = 0.9f;
/// A surface this near at the end of a segment has been touched.
constexpr float kContactDistance = 0.1f;
/// A surface this near straight ahead is the one to bounce off, not the next to fly to.
constexpr float kBounceDistance = 0.15f;
/// The collection line counts as reached from this far.
constexpr float kHomeDistance = 1;
constexpr float kHomewardSpeedFactor = 1.5f;
constexpr float kLoopTurnDegrees = 5;

bool IsCollectionLine(const RayHit& hit) {
  return hit && hit.collider->GetNode().Tag() == Tags::kPoolBall;
}

}  // namespace

void Ball::OnCreate() {
  ballSkill = GetNode().Get<BallSkill>();
  autoCollect = GetNode().Get<AutoCollectBall>();
  look = GetNode().Get<BallLook>();
  rays = GetNode().Get<DebugRays>();
}

void Ball::EventShoot(float heading, bool firstOfVolley) {
  disabled = touchFirst = false;
  fistBall = firstOfVolley;
  countLoop = 0;
  direction = DirectionOf(heading);
  normal = {0, 0};
  GetNode().SetScale(kFlightScale);
  look->Show(type);
  PlaySfx(SfxDefine::BallSpawn);
  Move();
}

Ball& Ball::Launch(const Template& kind, float turnDegrees) const {
  Ball& piece = Level().ballHub->MakeBall(kind, Position());
  piece.EventShoot(Heading() + turnDegrees);
  return piece;
}

void Ball::Move(const RayHit* ahead) {
  if (std::exchange(touchFirst, true) && IgnoreLoop()) ahead = nullptr;
  if (!PlanSegment(ahead)) return FlyHome(Level().playerView->Position());
  look->FlyTowards(nextPoint);
  rays->Show(Position(), nextPoint, normal, layerMask);
  durationOnPhaseMove =
      glm::distance(Position(), nextPoint) / Manager().ballSpeed / Level().ballHub->XSpeed();
  MoveTo(nextPoint, durationOnPhaseMove).Ease(Manager().easeBall).OnComplete([this] {
    EndSegment();
  });
}

Tween Ball::MoveTo(Vec2 point, float seconds) {
  // From where it is now, even if a recall moves it before this move first runs.
  return Tween::MoveBetween(GetNode(), Position(), point, seconds);
}

RayHit Ball::Cast(Vec2 way) const {
  return Physics::Raycast(Position(), way, kRayReach, layerMask);
}

bool Ball::PlanSegment(const RayHit* known) {
  // With room ahead, what it came to hit has gone, and it flies straight on.
  const RayHit ahead = known ? *known : Cast(direction);
  if (ahead && !IsCollectionLine(ahead) && ahead.distance > kBounceDistance) {
    AimAt(ahead, direction);
    return true;
  }
  const Vec2 reflected = glm::reflect(direction, normal);
  const RayHit next = Cast(reflected);
  if (next) AimAt(next, reflected);
  return static_cast<bool>(next);
}

void Ball::AimAt(const RayHit& hit, Vec2 way) {
  direction = way;
  normal = hit.normal;
  dir = GetHitDirection(normal);
  // In a corner the next surface is nearer than the ball's radius; backing off would lose the way.
  nextPoint = Position() + way * std::max(0.f, hit.distance - Manager().ballRadius);
  Level().ballHub->AddCoutTouch();
}

void Ball::SetNormal(Vec2 point) { normal = Cast(point - Position()).normal; }

DamageDir Ball::GetHitDirection(Vec2 normal) {
  if (normal.x != 0) return normal.x > 0 ? DamageDir::Left : DamageDir::Right;
  return normal.y > 0 ? DamageDir::Down : DamageDir::Top;
}

bool Ball::IgnoreLoop() {
  const Vec2 coming = glm::reflect(direction, normal);
  const float degrees = std::abs(std::atan2(coming.y, coming.x)) / kRadiansPerDegree;
  const float turn = OnLoop(static_cast<int>(degrees));
  if (turn != 0) direction = Rotated(direction, turn);
  return turn != 0;
}

float Ball::OnLoop(int degreesFromLevel) {
  const bool level = degreesFromLevel <= 1 || degreesFromLevel >= 179;
  const bool upright = degreesFromLevel >= 88 && degreesFromLevel <= 92;
  if (!level && !upright) return 0;
  const int patience = level ? 2 : 3;
  if (++countLoop > patience) Level().ballHub->SetSpeed(2);
  return countLoop >= patience ? kLoopTurnDegrees : 0;
}

void Ball::EndSegment() {
  const RayHit contact = Cast(direction);
  // A ball flies a few segments a second, and most end on a wall or the collection line, which
  // change nothing that rays see: then the ray just cast is also the one ahead for what follows.
  // A wall's hook may launch balls, which rays do not see, or put this one away.
  bool struck = false;
  if (contact && contact.distance < kContactDistance) struck = OnContact(contact);
  if (disabled) return;
  autoCollect->OnSegment(durationOnPhaseMove);

  const RayHit* const ahead = struck ? nullptr : &contact;
  const BallHub& hub = *Level().ballHub;
  if (!CheckCanPool(ahead)) {
    Move(ahead);
  } else if (hub.NewPosRecycle()) {
    FlyHome(hub.PosRecycle());
  } else {
    Poolling();
  }
}

bool Ball::CheckCanPool(const RayHit* known) const {
  if (Position().y <= kCollectionLineY) return true;
  const RayHit ahead = known ? *known : Cast(direction);
  const bool home = IsCollectionLine(ahead) && ahead.distance < kHomeDistance;
  if (type == BallType::B_8_1) Log::Info("CheckCanPool: {}", home);
  return home;
}

void Ball::FlyHome(Vec2 point) {
  look->FlyTowards(point);
  rays->Hide();
  const float seconds =
      glm::distance(Position(), point) / Manager().ballSpeed / kHomewardSpeedFactor;
  MoveTo(point, seconds).OnComplete([this] { Poolling(); });
}

void Ball::CollectTrigger() { FlyHome(Level().playerView->Position()); }

void Ball::ChanagerBall(BallType kind) {
  type = kind;
  look->Show(kind);
}

void Ball::Poolling() {
  if (disabled) return;
  BallHub& hub = *Level().ballHub;
  const bool hasSplit = (type == BallType::B_8 || type == BallType::B_14) && !Skill().MiniClone();
  if (!hasSplit) hub.SetPointRecycle(Position());
  SetPoolObject();
  hub.BallRecycle();
}

void Ball::SetPoolObject() { Recycle(*this); }

void Ball::OnDisable() {
  disabled = true;
  type = typeDefaut;
}

}  // namespace vantor
