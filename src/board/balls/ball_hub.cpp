/*
 * Runs a volley from the shot event to the hero's walk. EventShoot clears the last volley's
 * counters, readies and sorts the list, and a timer then launches the balls one at a time as
 * children of this node. Returning balls report through SetPointRecycle and BallRecycle. The walk
 * waits for two things: a known return point and the last launch. lockSpawn, set by the victory
 * sweep, stops launches until Pooling clears it.
 */
#include "board/balls/ball_hub.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "board/attacks/rocket.h"
#include "board/balls/ball.h"
#include "board/balls/ball_templates.h"
#include "board/damage/damage_factory.h"
#include "board/geometry.h"
#include "board/idestroy.h"
#include "data/data_constants.h"
#include "engine/scene/node.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"

namespace vantor {
namespace {

constexpr float kLaunchGapSeconds = 0.08f;
constexpr float kSweepGapSeconds = 0.01f;
constexpr float kFastSpeedFactor = 1.75f;
/// A volley hurries after so many contacts, or after fewer when only one ball is left.
constexpr int kLongVolleyContacts = 200;
constexpr int kLastBallContacts = 50;
/// Keeps the next volley from starting inside a wall.
constexpr float kFarthestReturnX = kBoardBounds.max.x - 0.02f;

}  // namespace

void BallHub::OnCreate() {
  Bus().AddListener<EventKey::EventShootBall>(
      *this, [this](const EventKey::EventShootBall& shot) { EventShoot(shot.Rotation); });
  Bus().AddListener<EventKey::EventCollectBallItem>(*this, [this] { AddBall(BallType::B_0); });
  Bus().AddListener<EventKey::EventCollectBall>(
      *this, [this](const EventKey::EventCollectBall& pick) { AddBall(pick.Type); });
  Bus().AddListener(EventKey::Pause, *this, &BallHub::Pause);
  Bus().AddListener(EventKey::Resume, *this, &BallHub::Resume);
  Bus().AddListener(EventKey::None, *this, &BallHub::Pooling);
}

int BallHub::GetBallQuantity(BallType type) const {
  return static_cast<int>(std::ranges::count(listBall, type));
}

void BallHub::AddBall(BallType type) {
  if (type != BallType::B_0) DataConstants::PowerupCalculator().AddPowerupByBall(type);
  AddBall(type, 1);
}

void BallHub::AddBall(BallType type, int quantity) {
  listBall.insert(listBall.end(), std::max(0, quantity), type);
  Level().playerView->ResetBall(GetBall());
}

void BallHub::RemoveBall(BallType type) {
  const auto found = std::ranges::find(listBall, type);
  if (found != listBall.end()) listBall.erase(found);
}

void BallHub::SetBall() {
  listBall.clear();
  AddBall(BallType::B_0);
}

void BallHub::LoadBall(bool pool) {
  if (Switches().hack) listBall.assign(std::max(0, Switches().totalBall), Switches().ballType);
  // Keeps at least one ball in the list, so that listBall.at(0) in Shoot is valid.
  if (listBall.empty()) listBall.push_back(BallType::B_0);
  totalBallCurrent = GetBall();
  if (!pool) Level().playerView->UpdateBall(totalBallCurrent);
}

void BallHub::LoadDataRezone(const std::vector<BallRezone>& saved) {
  if (saved.empty()) return;
  listBall.clear();
  // The one-argument AddBall also unlocks the powerups of kinds other than B_0 again, as a pickup
  // would.
  for (const BallRezone& ball : saved) AddBall(ball.Type);
  totalBallCurrent = GetBall();
  Level().playerView->UpdateBall(totalBallCurrent);
}

void BallHub::ResetVolley() {
  tShoot.Kill();
  countBall = ballRecycle = countTouch = 0;
  xSpeed = 1;
  newPosRecycle = newEventShoot = shotCompleted = false;
}

void BallHub::EventShoot(float heading) {
  ResetVolley();
  LoadBall(false);
  // Sorted after LoadBall, which may replace the list; kinds with higher enum values leave first.
  std::ranges::sort(listBall, std::greater());
  Shoot(heading);
}

void BallHub::Shoot(float heading) {
  if (lockSpawn) return;
  MakeBall(BallTemplate(listBall.at(countBall)), Level().playerView->SpawnBallPosition())
      .EventShoot(heading, countBall == 0);
  tShoot = After(kLaunchGapSeconds, [this, heading] { AfterLaunch(heading); });
}

// Three balls leave at 0, 0.08 and 0.16 seconds; the call at 0.24 finds countBall, now 3, no
// longer below GetBall() and sets shotCompleted.
void BallHub::AfterLaunch(float heading) {
  ++countBall;
  Level().playerView->UpdateBall(GetBall() - countBall);
  if (countBall < GetBall()) return Shoot(heading);
  shotCompleted = true;
  // With every ball home already, no report is left to start the walk.
  const auto isMissile = [](const Ref<Node>& child) { return child->Get<Rocket>() != nullptr; };
  if (!lockSpawn && std::ranges::all_of(GetNode().Children(), isMissile)) {
    // If a ball has already fixed the return point, that point stands and this call can only start
    // the walk.
    SetPointRecycle(Level().playerView->Position());
  }
}

Ball& BallHub::MakeBall(const Template& kind, Vec2 position) {
  return *Spawn<Ball>(kind, &GetNode(), position);
}

void BallHub::SpawnRocket(Vec2 position) {
  Rocket& rocket = Rocket::Spawn(GetNode(), position);
  rocket.SetIgnoreSplit(true);
  rocket.Attack(position, static_cast<float>(DamageFactory::GetBallDamage(BallType::B_6)));
}

// Two latches: the first call fixes the point, and the first call after shotCompleted starts the
// walk. One call can do both, and calls after that change nothing until ResetVolley.
void BallHub::SetPointRecycle(Vec2 position) {
  if (!std::exchange(newPosRecycle, true)) {
    posRecycle = {std::clamp(position.x, -kFarthestReturnX, kFarthestReturnX), position.y};
  }
  if (shotCompleted && !std::exchange(newEventShoot, true)) {
    Level().playerView->MoveOnNewPoint(posRecycle);
  }
}

// With five balls, the fourth return gives 4 + 1 = 5, so one is left; if 50 contacts have been
// counted by then, the speed factor becomes 1.75.
void BallHub::BallRecycle() {
  ++ballRecycle;
  if (totalBallCurrent == ballRecycle + 1 && countTouch >= kLastBallContacts) {
    xSpeed = kFastSpeedFactor;
  }
}

void BallHub::AddCoutTouch() {
  // The 201st contact is the first that speeds up the volley.
  if (++countTouch > kLongVolleyContacts) xSpeed = kFastSpeedFactor;
}

void BallHub::SetSpeed(float factor) { xSpeed = factor > 1 ? kFastSpeedFactor : factor; }

void BallHub::Pause() {
  tShoot.Pause();
  for (const Ref<Node>& ball : GetNode().Children()) Tween::PauseOf(*ball);
}

void BallHub::Resume() {
  tShoot.Play();
  for (const Ref<Node>& ball : GetNode().Children()) Tween::PlayOf(*ball);
}

// Sweeps one child and calls itself again 0.01 seconds later until none is left. Killing tSweep
// first keeps a repeated call from running two sweeps side by side.
void BallHub::PoolAll() {
  lockSpawn = true;
  tSweep.Kill();
  if (HasBall()) {
    SweepAway(GetNode().Child(0));
    tSweep = After(kSweepGapSeconds, [this] { PoolAll(); });
  } else if (!Manager().EventCompletedTutorialInGame()) {
    Level().playerView->Control().SetWin();
  }
}

void BallHub::Pooling() {
  tSweep.Kill();
  // Kills the launch timer before the children are swept, so no pending launch adds a ball
  // afterwards.
  ResetVolley();
  SweepChildren(GetNode());
  lockSpawn = pushColum = false;
  typhoonCount = 0;
  listBall.clear();
  LoadBall(true);
}

BallHub& BuildBallHub(Node& parent) {
  Node& node = parent.AddChild("BallHub");
  node.SetLocalPosition({0, kCollectionLineY});
  return node.Add<BallHub>();
}

}  // namespace vantor
