#pragma once

#include "engine/scene/behaviour.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

class DebugRays;
class Line;

/// Where the aim arrow stands and points.
struct SwipeInfo {
  Vec2 Postion{0, 0};
  /// In degrees: 0 is up, and positive turns counter-clockwise.
  float Rotation = 0;
};

/// Turns a finger into a shot: dragging aims, and letting go starts the hero's attack. It also
/// keeps the locks by which the turn loop, the boss warnings and the tutorial hold the player back.
class InputManager final : public SingletonBind<InputManager> {
 public:
  /// `shootingArea` is the box that a direction must cross to be a fair shot.
  InputManager(Node& shootingArea, DebugRays& rays, Line& circle);

  /// The shot, at the moment when the hero's attack lets it go.
  Signal<const SwipeInfo&> eventUp;
  /// The start of an aim.
  Signal<const SwipeInfo&> eventDown;
  /// For the tutorial: a release has started the attack, or was held back.
  Signal<> shotTaken;
  Signal<> shotHeldBack;

  /// Ends the aim line short of the first surface, and leaves out the bounce.
  bool shortLine = false;

  void GetArrowFromHero();
  /// Locks at once, but unlocks only after a moment.
  void SetLock(bool status);
  /// Also sets or clears the plain lock.
  void SetTutorialLock(bool status);
  void SetBossLocked(bool status) { bossLocked = status; }
  /// Holds back the shot of the present aim.
  void SetLockShotTutorial(bool status) { lockShotTutorial = status; }
  /// Clears every lock.
  void ResetState();
  /// Whether a drag would aim now.
  bool CanAim() const;
  /// Drops the aim in progress.
  void Refesh();
  /// For the hero's attack animation.
  void ShootBall();
  /// Shows a circle of so many points round the hero, or hides it.
  void OnDrawCircle(int steps, float radius, bool status);

  void Update() override;

 private:
  void TouchDown(Vec2 finger);
  void Rotate(Vec2 finger);
  void Raycast();
  void TouchUp();
  void HideAim();

  Ref<Node> shootingArea;
  Ref<DebugRays> rays;
  Ref<Line> circleRenderer;
  Ref<Node> tfArrow;
  Tween pendingUnlock;
  Vec2 CurInputPos{0, 0};
  bool onPointDown = false;
  bool locked = false;
  bool bossLocked = false;
  bool tutorialLock = false;
  bool lockShotTutorial = false;
};

InputManager& BuildInputManager(Node& parent);

}  // namespace vantor
