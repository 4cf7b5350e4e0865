#pragma once

#include "board/balls/ball_model.h"
#include "board/damage/damage_ball.h"
#include "board/idestroy.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class AutoCollectBall;
class BallLook;
class BallSkill;
class DebugRays;
class Enemy;
class GirdNote;
struct RayHit;

/// A ball in play. It flies from surface to surface in straight segments, each found by a ray, so
/// that no speed or frame rate can carry it through anything. At the end of a segment it hits what
/// it touches, and then bounces or goes home.
class Ball final : public Behaviour, public IDestroy {
 public:
  /// `mask` is what it bounces off.
  Ball(BallType kind, LayerMask mask) : type(kind), typeDefaut(kind), layerMask(mask) {}

  /// Its present kind.
  BallType type;
  /// Raised by an enemy that this ball kills.
  Signal<Enemy&> enemyDeathCallback;
  /// Raised at each hit, with the free cell that the enemy would walk to next.
  Signal<GirdNote&> damageEvent;

  BallModel& Model() { return model; }
  BallSkill& Skill() const { return *ballSkill; }
  bool IsIce() const { return type == BallType::B_2; }
  bool IsBurn() const { return type == BallType::B_1; }
  bool IsStaic() const { return type == BallType::B_3 || type == BallType::B_4; }
  bool IsPierce() const { return type == BallType::B_8 || type == BallType::B_8_1; }
  /// Whether its hits reach enemies that are hidden, of stone or shielded.
  bool NonIgnoreDamage() const;
  Vec2 Position() const { return GetNode().Position(); }
  /// In degrees: 0 is up, and positive turns counter-clockwise.
  float Heading() const { return HeadingOf(direction); }
  static DamageDir GetHitDirection(Vec2 normal);

  /// Launches it from where it is.
  void EventShoot(float heading, bool firstOfVolley = false);
  /// Sends another ball off from here, turned from this one's heading by so many degrees.
  Ball& Launch(const Template& kind, float turnDegrees) const;
  /// Hits the enemy on that node without having flown into it.
  void TriggerDamage(Node& touched);
  /// The same, as the first hit of a new flight.
  void SetDamage(Node& touched);
  /// Takes the first surface on the way to that point as the one to bounce off.
  void SetNormal(Vec2 point);
  /// Turns it into another kind until it is put away.
  void ChanagerBall(BallType kind);
  /// Recalls it to the hero; it goes on hitting things until it is there.
  void CollectTrigger();
  /// The end of its flight: it reports to the launcher and returns to its pool.
  void Poolling();
  /// Returns it to its pool without a report.
  void SetPoolObject() override;

  void OnCreate() override;
  void OnDisable() override;

 private:
  // Flight. Where a ray straight ahead from where the ball is has just been cast, and nothing that
  // rays see can have changed since, it is passed on as `ahead` rather than cast again.
  void Move(const RayHit* ahead = nullptr);
  bool PlanSegment(const RayHit* ahead);
  /// Whether it turned the ball.
  bool IgnoreLoop();
  float OnLoop(int degreesFromLevel);
  void AimAt(const RayHit& hit, Vec2 way);
  void EndSegment();
  bool CheckCanPool(const RayHit* ahead) const;
  /// Flies straight to a point, through everything, and is put away there.
  void FlyHome(Vec2 point);
  RayHit Cast(Vec2 way) const;
  Tween MoveTo(Vec2 point, float seconds);

  // Hits.
  /// Whether it struck an enemy, which may change what lies ahead.
  bool OnContact(const RayHit& contact);
  bool StrikeOn(Node& touched);
  void Strike(Enemy& enemy);
  DamageBall Damage(Enemy& enemy);
  void RollDebuffs(DamageBall& hit);

  BallModel model;
  BallType typeDefaut;
  LayerMask layerMask;
  Ref<BallSkill> ballSkill;
  Ref<AutoCollectBall> autoCollect;
  Ref<BallLook> look;
  Ref<DebugRays> rays;

  Vec2 direction{0, 1};
  Vec2 nextPoint{0, 0};
  /// Of the surface at the end of this segment.
  Vec2 normal{0, 0};
  DamageDir dir = DamageDir::Left;
  float durationOnPhaseMove = 0;
  /// Bounces of this flight that ran nearly along an axis.
  int countLoop = 0;
  /// Past its launch segment.
  bool touchFirst = false;
  bool fistBall = false;
  /// It has been put away.
  bool disabled = false;
};

}  // namespace vantor
