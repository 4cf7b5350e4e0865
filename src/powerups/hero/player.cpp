/*
 * Counts the EXP of a run, turns it into run levels and waiting ball picks, and keeps the HUD's
 * bar in step. Refesh adds a point and calls LevelUp once the threshold is met; SelectBall and
 * SelectPowerUp then tell whether a pick is due. During the first lesson, levels are held back
 * until the lesson wave.
 */
#include "powerups/hero/player.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/turns/wave_view.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_calculator.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/abilities/ability_hub.h"

namespace vantor {
namespace {

/// The first battle shows the ball pick on this wave, and on none before it.
constexpr int kLessonWave = 4;
constexpr int kLessonExp = 3;
constexpr float kAlmostFull = 0.99f;

int Wave() { return Level().waveView->Model().wave; }

bool IsLearning() {
  return !DataDynamic::TutorialData().CheckTusCompleted(0) && Wave() <= kLessonWave;
}

// At least 1, since the result divides the EXP in ProgessExp.
int MaxExpOf(int level) { return std::max(1, DataConstants::BallCalculator().GetMaxExp(level)); }

void ShowOnHud(float progress, int picks) { Screens().uiGamePlay->RefreshExp(progress, picks); }

}  // namespace

bool Player::SelectBall() const {
  // On the lesson wave of the tutorial zone the pick opens even with none earned.
  return ballCount > 0 || (DataDynamic::ZoneData().ZoneTutorial() && Wave() == kLessonWave);
}

bool Player::SelectPowerUp() const {
  return itemPowerup > 0 || vantor::Level().abilityHub->HasPowerup();
}

void Player::Refesh() {
  maxExp = MaxExpOf(level);
  ++ownExp;
  if (IsLearning() && Wave() == kLessonWave) {
    LevelUp(1);
    ShowOnHud(1, ballCount);
  } else if (!IsLearning() && ownExp >= maxExp) {
    // Taken before LevelUp subtracts the cost: 10 of 10 shows a full bar, where afterwards it
    // would show 0.
    const float progress = ProgessExp();
    LevelUp(ballCount + 1);
    ShowOnHud(progress, ballCount);
  } else {
    ShowProgress();
  }
}

void Player::SetExp(int exp, int runLevel) {
  ownExp = exp;
  level = runLevel;
  maxExp = MaxExpOf(level);
  ShowProgress();
}

void Player::SetLevelUp() {
  maxExp = MaxExpOf(++level);
  // Shows no picks on the HUD, but leaves ballCount alone; ResetBallCount clears that.
  ShowOnHud(ProgessExp(), 0);
}

void Player::ResetProgress() {
  ownExp = level = ballCount = itemPowerup = 0;
  maxExp = MaxExpOf(level);
}

void Player::LevelUp(int picks) {
  ++level;
  ballCount = picks;
  // Compared before the subtraction: with a threshold of 10, the event goes out at 10 EXP but not
  // at 12.
  const bool justCrossed = ownExp <= Threshold();
  if (justCrossed) Bus().Dispatch(EventKey::EventExpLevelUp);
  // The lesson may grant a level before its cost is reached, so the rest is held at 0.
  ownExp = std::max(0, ownExp - maxExp);
}

int Player::Threshold() const { return IsLearning() ? kLessonExp : maxExp; }

void Player::ShowProgress() const {
  const float progress = static_cast<float>(ownExp) / static_cast<float>(Threshold());
  // The bar stops just short of full, so that only a level gained can fill it.
  ShowOnHud(std::min(progress, kAlmostFull), ballCount);
}

}  // namespace vantor
