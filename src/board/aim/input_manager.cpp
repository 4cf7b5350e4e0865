/*
 * Turns a drag into an aimed shot. Update starts a drag when the finger moves off the interface,
 * eases the hero's arrow towards it, draws the path with one rebound, and on release lets the hero
 * attack or cancels. GetArrowFromHero must have run before aiming is possible. Several separate
 * locks can each stop the aim, and one that falls during a drag ends it. The shot's direction is
 * not stored: ShootBall reads it from the arrow.
 */
#include "board/aim/input_manager.h"

#include <glm/geometric.hpp>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/aim/debug_rays.h"
#include "board/geometry.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line.h"
#include "engine/scene/node.h"
#include "powerups/hero/aim_line.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kUnlockSeconds = 0.25f;
/// A quicker flick never shows the arrow.
constexpr float kShowArrowSeconds = 0.15f;
/// How much of its remaining turn the arrow makes in each frame.
constexpr float kTurnPerFrame = 0.7f;
/// The ends of the shooting area, from the hero: ten degrees above level.
constexpr Vec2 kRightOrigin{5.67f, 1};
constexpr float kAreaThickness = 0.002f;
constexpr float kThinLineWidth = 0.03f;
constexpr LayerMask kAimMask = MaskOf(Layers::kInviroment, Layers::kEnemy, Layers::kIgnoreRaycast);

void AddAimBox(Node& node, int layer, Vec2 size, Vec2 offset) {
  node.SetLayer(layer);
  node.Add<Collider>(size, offset);
}

}  // namespace

InputManager::InputManager(Node& shootingArea, DebugRays& rays, Line& circle)
    : shootingArea(shootingArea), rays(rays), circleRenderer(circle) {}

void InputManager::GetArrowFromHero() {
  tfArrow = Level().playerView->Aim().TfArrow();
  circleRenderer->SetEnabled(false);
}

void InputManager::OnDrawCircle(int steps, float radius, bool status) {
  circleRenderer->SetEnabled(status);
  if (!status) return;
  std::vector<Vec2> points;
  for (int i = 0; i < steps; ++i) {
    // Four steps give points at 0, 90, 180 and 270 degrees; the first is then repeated to close
    // the ring.
    const float degrees = 360 * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(Level().playerView->Position() + Rotated({radius, 0}, degrees));
  }
  if (!points.empty()) points.push_back(points.front());
  circleRenderer->SetPoints(std::move(points));
}

void InputManager::SetLock(bool status) {
  // Drops an unlock that is still waiting, which could otherwise undo a lock set after it. Locking
  // works at once, unlocking after a quarter of a second.
  pendingUnlock.Kill();
  if (status) {
    locked = true;
  } else {
    pendingUnlock = After(kUnlockSeconds, [this] { locked = false; });
  }
}

void InputManager::SetTutorialLock(bool status) {
  // Takes effect without the delay of SetLock. The separate flag keeps the aim shut even if a
  // delayed unlock clears the common one meanwhile.
  tutorialLock = locked = status;
  if (!status) lockShotTutorial = false;
}

void InputManager::ResetState() { locked = bossLocked = tutorialLock = lockShotTutorial = false; }

bool InputManager::CanAim() const {
  return !locked && !tutorialLock && !bossLocked && tfArrow && Manager().IsPlaying();
}

void InputManager::Refesh() {
  onPointDown = false;
  HideAim();
}

void InputManager::HideAim() {
  if (!tfArrow) return;
  tfArrow->SetActive(false);
  Level().playerView->Aim().SetLine(0, {0, 0});
  Level().playerView->Aim().ActiveLineReflect(false);
  rays->Hide();
}

void InputManager::ShootBall() {
  // HideAim only deactivates the arrow, so its position and rotation can still be read after the
  // finger has lifted.
  if (!lockShotTutorial) eventUp.Emit({tfArrow->Position(), tfArrow->Rotation()});
}

void InputManager::Update() {
  const Input& input = Input::Current();
  if (!CanAim()) {
    // A lock that falls in the middle of a drag would otherwise leave the line up.
    if (onPointDown) Refesh();
    return;
  }
  // A touch that does not move starts no drag, so a plain tap fires nothing.
  if (input.Phase() == TouchPhase::Moved && !onPointDown && !input.IsOverInterface()) {
    TouchDown(input.Position());
  }
  if (!onPointDown) return;
  // Tested before the position is updated, so TouchUp judges the last point at which the finger
  // was held down.
  if (!input.IsDown()) return TouchUp();
  CurInputPos = input.Position();
  Rotate(CurInputPos);
  // Rotate may just have cancelled the drag, and the arrow may still be waiting for its delay, so
  // both are checked again.
  if (onPointDown && tfArrow->IsActiveSelf()) Raycast();
}

void InputManager::TouchDown(Vec2 finger) {
  onPointDown = true;
  lockShotTutorial = false;
  // The first heading is set in full; easing from the last shot's angle would make the arrow swing
  // across.
  tfArrow->SetRotation(HeadingOf(finger - tfArrow->Position()));
  shootingArea->SetPosition(tfArrow->Position());
  After(kShowArrowSeconds, [this] {
    // The finger may have lifted before the delay ran out, and the arrow must then stay hidden.
    if (!onPointDown) return;
    tfArrow->SetActive(true);
    Raycast();
  });
  eventDown.Emit({tfArrow->Position()});
}

void InputManager::Rotate(Vec2 finger) {
  const Vec2 origin = tfArrow->Position();
  const Vec2 way = finger - origin;
  if (Physics::Raycast(origin, way, kRayReach, MaskOf(Layers::kShootingArea))) {
    // Passing the rotation through a direction brings it into the same range as the target
    // heading, so the two can be blended. From 80 towards 90 degrees the arrow goes to 87, then
    // 89.1.
    const float present = HeadingOf(DirectionOf(tfArrow->Rotation()));
    tfArrow->SetRotation(std::lerp(present, HeadingOf(way), kTurnPerFrame));
  } else if (const RayHit band =
                 Physics::Raycast(origin, way, kRayReach, MaskOf(Layers::kAimBand))) {
    // The side is taken from the band that was hit, and the height is fixed, which gives a heading
    // about ten degrees above level.
    tfArrow->SetRotation(HeadingOf({std::copysign(kRightOrigin.x, band.point.x), kRightOrigin.y}));
  } else {
    Refesh();
  }
}

void InputManager::Raycast() {
  const Vec2 origin = tfArrow->Position();
  const Vec2 way = DirectionOf(tfArrow->Rotation());
  const RayHit first = Physics::Raycast(origin, way, kRayReach, kAimMask);
  if (!first) return;
  // The very point at which a ball turns, so that the second leg is the ball's own.
  const Vec2 bounce = first.point - way * std::min(Manager().ballRadius, first.distance);
  const RayHit second =
      Physics::Raycast(bounce, glm::reflect(way, first.normal), kRayReach, kAimMask);
  // Without both hits the line is left as it was last drawn.
  if (!second) return;

  AimLine& line = Level().playerView->Aim();
  // The short line shows only the way to the first turn; the long one adds the rebound up to its
  // next surface.
  if (shortLine) {
    line.SortLine(glm::distance(origin, bounce), bounce);
  } else {
    line.SetLine(glm::distance(origin, bounce), bounce);
    line.SetLineReflect(bounce, second.point);
  }
  line.ActiveLineReflect(!shortLine);
  rays->Show(origin, bounce, first.normal, kAimMask);
}

void InputManager::TouchUp() {
  // The line goes away first, whether the release fires, cancels or is held back.
  Refesh();
  // Dragging down to the cancel line, or letting go over the interface, is how a player gives up a
  // shot.
  if (Input::Current().IsOverInterface() || CurInputPos.y <= kCancelLineY) return;
  // Reading the flag also clears it, so it holds back one release only.
  if (std::exchange(lockShotTutorial, false)) return shotHeldBack.Emit();
  // Locked before the attack begins, so that no second shot can be aimed until the turn loop
  // unlocks.
  SetLock(true);
  Level().playerView->SetAttack();
  shotTaken.Emit();
}

InputManager& BuildInputManager(Node& parent) {
  Node& node = parent.AddChild("InputManager");
  Node& area = node.AddChild("ShootingArea");
  // A thin strip one unit above the hero and 5.67 to either side: a ray towards the finger crosses
  // it only if it rises by at least about ten degrees. A finger at five degrees misses it.
  AddAimBox(area, Layers::kShootingArea, {2 * kRightOrigin.x, kAreaThickness}, {0, kRightOrigin.y});
  // A finger that points at a band holds the flattest shot on that side; lower still, it cancels.
  AddAimBox(node.AddChild("BandLeft"), Layers::kAimBand, {kAreaThickness, 8}, {-6, -8});
  AddAimBox(node.AddChild("BandRight"), Layers::kAimBand, {kAreaThickness, 8}, {6, -8});
  auto& circle = node.Add<Line>(kThinLineWidth, Picture(), BoardOrder::kAim);
  return node.Add<InputManager>(area, node.Add<DebugRays>(), circle);
}

}  // namespace vantor
