#pragma once

#include <vector>

#include "data/kinds/ball_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Ball;
struct BallRezone;

/// The launcher. It owns the run's balls, fires them one after another, and remembers where the
/// first came back. Its children are exactly the balls and missiles in flight.
class BallHub final : public Behaviour {
 public:
  /// The run's balls, an entry for each.
  std::vector<BallType> listBall{BallType::B_0};
  /// The typhoon gauge.
  int typhoonCount = 0;
  /// A whole column has been told to fall back; the enemies clear it.
  bool pushColum = false;

  int GetBall() const { return static_cast<int>(listBall.size()); }
  int GetBallQuantity(BallType type) const;
  /// Adds one, and lets the offers unlock the powerups of its kind.
  void AddBall(BallType type);
  /// Adds several, and unlocks nothing.
  void AddBall(BallType type, int quantity);
  void RemoveBall(BallType type);
  /// Leaves one basic ball.
  void SetBall();
  /// Makes the list ready for a volley; unless `pool`, the hero shows its count.
  void LoadBall(bool pool);
  void LoadDataRezone(const std::vector<BallRezone>& saved);

  /// Fires a volley. The heading is in degrees: 0 is up, and positive turns counter-clockwise.
  void EventShoot(float heading);
  /// Whether anything is still in flight.
  bool HasBall() const { return GetNode().ChildCount() > 0; }
  /// Takes a ball from its pool, ready to be launched from that point.
  Ball& MakeBall(const Template& kind, Vec2 position);
  /// A follow-up missile, which sends none of its own.
  void SpawnRocket(Vec2 position);

  /// A ball is back; the first one fixes the point that the hero walks to.
  void SetPointRecycle(Vec2 position);
  bool NewPosRecycle() const { return newPosRecycle; }
  Vec2 PosRecycle() const { return posRecycle; }
  /// A ball has been put away, or a missile has arrived.
  void BallRecycle();
  /// A ball has planned a contact.
  void AddCoutTouch();
  void AddTotalBall(int quantity) { totalBallCurrent += quantity; }
  /// The factor on every ball's speed. There is one fast speed: any factor above 1 gives it.
  float XSpeed() const { return xSpeed; }
  void SetSpeed(float factor);

  void AddTyphoon(int quantity) { typhoonCount += quantity; }
  void ResetTyphoon() { typhoonCount = 0; }
  void SetPushColum(bool state) { pushColum = state; }

  /// The victory sweep: stops the volley, clears the balls one by one, and lets the hero win.
  void PoolAll();
  /// Resets it for a new battle.
  void Pooling();

  void OnCreate() override;

 private:
  void Shoot(float heading);
  void AfterLaunch(float heading);
  void ResetVolley();
  void Pause();
  void Resume();

  Tween tShoot;
  Tween tSweep;
  int countBall = 0;
  int totalBallCurrent = 0;
  int ballRecycle = 0;
  int countTouch = 0;
  float xSpeed = 1;
  Vec2 posRecycle{0, 0};
  bool newPosRecycle = false;
  /// The hero has started walking to the return point.
  bool newEventShoot = false;
  bool shotCompleted = false;
  bool lockSpawn = false;
};

BallHub& BuildBallHub(Node& parent);

}  // namespace vantor
