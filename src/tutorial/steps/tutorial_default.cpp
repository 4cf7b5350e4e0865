#include "tutorial/steps/tutorial_default.h"

#include "tutorial/tutorial_progress.h"

namespace vantor {
namespace {

/// A wave's items land a while after its enemies.
constexpr float kItemSeconds = 1.5f;
/// Long enough for a page or a frame to come to rest.
constexpr float kSettleSeconds = 0.5f;

constexpr StepInfo kFirstBattleSteps[] = {
    // Wave 1.
    {.subject = ItemFocus::Enemy,
     .des = "Monsters are coming!\nStop them before they reach you.",
     .showNextTutorial = true,
     .lockInput = true},
    {.subject = ItemFocus::Player,
     .des = "This is your hero.\nDon't let the health bar run out!",
     .showNextTutorial = true,
     .lockInput = true,
     .unlockInput = true},
    {.subject = AimLesson{},
     .des = "Drag to aim.\nLet go to shoot!",
     .delayOnStart = kSettleSeconds},
    // Wave 2.
    {.subject = ItemFocus::Enemy,
     .des = "The number is its health.\nBounce off walls to hit it more!",
     .lockInput = true,
     .unlockInput = true},
    // Wave 3.
    {.subject = ItemFocus::ItemBall,
     .des = "Hit this to collect\nan extra ball.",
     .delayOnStart = kItemSeconds,
     .showNextTutorial = true,
     .lockInput = true},
    {.subject = ItemFocus::TotalBall,
     .des = "You shoot this many balls\nevery turn.",
     .lockInput = true,
     .unlockInput = true},
    // Wave 4.
    {.subject = ExpBarLesson{}, .showNextTutorial = true, .lockInput = true},
    {.subject = ItemFocus::Enemy,
     .des = "Defeat a monster now\nto earn your new ball!",
     .lockInput = true,
     .unlockInput = true},
    // Wave 5. The pick that the box brings completes the tutorial.
    {.subject = ItemFocus::ItemBox,
     .delayOnStart = kItemSeconds,
     .lockInput = true,
     .unlockInput = true},
};

constexpr StepInfo AskToPress(ButtonFocus button, std::string_view des) {
  return {.subject = button, .des = des, .delayOnStart = kSettleSeconds, .showNextTutorial = true};
}

constexpr StepInfo kAbilitySteps[] = {
    AskToPress(ButtonFocus::BtnAbility, "Abilities make you stronger\nin every battle."),
    AskToPress(ButtonFocus::BtnAbility1, "Choose your first ability."),
    // The ability's own frame says all there is to say.
    AskToPress(ButtonFocus::BtnUnlockAbility, {}),
};

// A loaded save's cursors are checked against these counts.
static_assert(std::ssize(kFirstBattleSteps) == kTutorialStepCounts[kFirstBattleTutorial]);
static_assert(std::ssize(kAbilitySteps) == kTutorialStepCounts[kAbilityTreeTutorial]);

}  // namespace

std::span<const StepInfo> StepsOf(int tutorial) {
  if (tutorial == kFirstBattleTutorial) return kFirstBattleSteps;
  if (tutorial == kAbilityTreeTutorial) return kAbilitySteps;
  return {};
}

}  // namespace vantor
