#pragma once

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace vantor {

class Driver;

/// Plays a battle by touch, as a fair player would: aims well, uses the hero's skill, takes a pick,
/// follows the tutorials, and spends nothing on redraws or revives. A battle that stops moving is a
/// `PlayFailure`.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver) : driver(driver) {}

  /// Plays on until the player may shoot. False when the battle has ended instead.
  bool ReachTurn();
  /// Fires the hero's skill if it is ready.
  void UseSkill();
  /// Takes the shot that is due, and returns once the hero has been told.
  void Shoot(float heading);
  /// Plays that many turns, or as many as the battle has left.
  void Play(int turns = std::numeric_limits<int>::max());
  /// Plays on until a visible label contains the text, and leaves that screen unanswered; the
  /// battle ending first is a `PlayFailure`.
  void PlayUntil(std::string_view text);

 private:
  /// Answers whatever is waiting for a tap.
  void AnswerScreen();
  /// Whether the screen that `PlayUntil` waits for has come.
  bool HasArrived() const;

  Driver& driver;
  std::string awaited;
  /// Its own, so that its choices draw nothing from the game's luck.
  std::minstd_rand whim;
};

/// Whether the player's shot is due and a drag would aim.
bool IsPlayersTurn();
/// Whether the battle has been won, lost or left.
bool IsBattleOver();
/// A line on where the battle stands, for failure reports; empty outside one.
std::string DescribeBattle();
/// What shows that a battle is moving on by itself: the step of its turn and the hits of the
/// volley. None outside a battle, or while it waits for the player's shot, a tap on a screen over
/// it or a tutorial step.
std::optional<std::pair<int, int>> BattleProgressOnItsOwn();

}  // namespace vantor
