/*
 * Watches one ball's flight and steps in when it stops getting anywhere. OnHit remembers recent
 * enemies and lets a timer grow while hits repeat, and OnSegment adds up flight time whatever was
 * met. Both can end in Recall, which acts once until OnEnable readies the ball for its next use.
 */
#include "board/balls/auto_collect_ball.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "board/balls/ball.h"
#include "board/balls/ball_hub.h"
#include "board/balls/ball_templates.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/time.h"

namespace vantor {
namespace {

constexpr std::size_t kRememberedEnemies = 4;
constexpr float kSlowSparesFromSeconds = 10;
constexpr float kSlowSpareSeconds = 5;
constexpr float kQuickSparesFromSeconds = 20;
constexpr float kQuickSpareSeconds = 2;
constexpr float kRecallSeconds = 30;
/// The timer counts only the legs that end in a hit, so a wide loop would take minutes to trip it.
constexpr float kLongestFlightSeconds = 60;
constexpr float kSpareHeadingDegrees = 45;

/// However short a segment is, it takes a frame.
float TimeTaken(float segmentSeconds) { return std::max(segmentSeconds, Time::Delta()); }

}  // namespace

AutoCollectBall::AutoCollectBall(Ball& ball) : ball(ball) {}

void AutoCollectBall::OnEnable() {
  recycle = isSpare = false;
  secondsWithoutHit = secondsInFlight = 0;
  // With the list empty the next hit cannot be a repeat, so it also sets `timer` to zero.
  enemies.clear();
}

void AutoCollectBall::OnHit(Enemy* enemy, float seconds) {
  secondsWithoutHit = 0;
  if (!enemy || enemy->Died()) {
    enemies.clear();
  } else if (std::find(enemies.begin(), enemies.end(), enemy) != enemies.end()) {
    // Returns before the reset below, so that repeats add up.
    return CheckConditionTriger(TimeTaken(seconds));
  } else {
    enemies.push_back(ThisLife(*enemy));
    // The oldest drops out: a ball circling among four enemies keeps the timer growing, but among
    // five each hit counts as new.
    if (enemies.size() > kRememberedEnemies) enemies.erase(enemies.begin());
  }
  timer = 0;
}

void AutoCollectBall::OnSegment(float seconds) {
  secondsWithoutHit += TimeTaken(seconds);
  secondsInFlight += TimeTaken(seconds);
  if (secondsWithoutHit > kRecallSeconds || secondsInFlight > kLongestFlightSeconds) Recall();
}

void AutoCollectBall::CheckConditionTriger(float seconds) {
  if (recycle) return;
  // Repeat hits after half-second segments add 1 each: slow spares begin to gather at the tenth,
  // quick ones at the twentieth, and the thirty-first recalls the ball.
  timer += 2 * seconds;
  if (timer > kRecallSeconds) {
    Recall();
  } else if (timer >= kQuickSparesFromSeconds) {
    Gather(timerTrigger2, seconds, kQuickSpareSeconds);
  } else if (timer >= kSlowSparesFromSeconds) {
    Gather(timerTrigger5, seconds, kSlowSpareSeconds);
  }
}

void AutoCollectBall::Gather(float& gathered, float seconds, float interval) {
  if (isSpare) return;
  gathered += seconds;
  if (gathered < interval) return;
  gathered = 0;
  Ball& spare = Level().ballHub->MakeBall(BallTemplate(BallType::B_0), ball->Position());
  // Marked only after MakeBall, because OnEnable clears the flag.
  spare.GetNode().Get<AutoCollectBall>()->isSpare = true;
  spare.EventShoot(Random::Rules().Chance(50) ? kSpareHeadingDegrees : -kSpareHeadingDegrees);
}

void AutoCollectBall::Recall() {
  // Later calls do nothing, so the flight home is not started afresh.
  if (!std::exchange(recycle, true)) ball->CollectTrigger();
}

}  // namespace vantor
