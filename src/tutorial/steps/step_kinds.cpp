#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "data/data_dynamic.h"
#include "engine/input/input.h"
#include "foundations/screens/ui_hub.h"
#include "platform/log.h"
#include "powerups/hero/aim_line.h"
#include "powerups/hero/player_view.h"
#include "tutorial/overlay/hand_tutorial.h"
#include "tutorial/overlay/light_tutorial.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/steps/base_tutorial.h"

namespace vantor {
namespace {

/// Over the HUD, and under the pause screen.
constexpr Sorting kInBattle{SortingLayer::UI, 4};
constexpr Sorting kAtHome{SortingLayer::Tutorial, 0};

/// Puts something in the spotlight, until a tap.
class TutorialFocus final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;

 private:
  Routine Show() override {
    const std::optional<Rect> area = AreaOf(std::get<ItemFocus>(info.subject));
    if (!area) {
      Log::Info("SetFocus tfTarget Null");
      co_return;
    }
    Spotlight& spotlight = Spotlight::Build(GetNode(), kInBattle);
    spotlight.SetBlocking(true);
    co_await spotlight.Explain(*area, info.typeFocus, Description());
  }

  /// Three subjects bring their own words.
  std::string_view Description() const {
    switch (std::get<ItemFocus>(info.subject)) {
      case ItemFocus::ItemBox:
        return "Get a new \n Powerup";
      case ItemFocus::CardProgress:
        return "Try to collect \n 1 other ball card";
      case ItemFocus::UiBall:
        return "Now, let's upgrade \n your Ball";
      default:
        return info.des;
    }
  }
};

/// Lets the player press one button of the home, and no other.
class TutorialButton final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;

 private:
  /// Enough for the first ability.
  static constexpr int kAbilityCoins = 500;

  Routine Show() override {
    const auto btnTarget = std::get<ButtonFocus>(info.subject);
    StoreData& wallet = DataDynamic::StoreData();
    if (btnTarget == ButtonFocus::BtnAbility && !wallet.CheckEnoughCoins(kAbilityCoins)) {
      wallet.AddCoins(kAbilityCoins);
    }
    Spotlight& spotlight = Spotlight::Build(GetNode(), kAtHome);
    spotlight.SetBlocking(true);
    co_await spotlight.Press(ButtonOf(btnTarget), info.des);
  }
};

/// Shows how to aim, until the player has shot. It takes no touches.
class TutorialControll final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;

  void SetState(bool hide) override {
    if (spotlight) spotlight->SetShown(!hide);
  }

  void Update() override {
    const TouchPhase phase = Input::Current().Phase();
    if (phase == TouchPhase::Began || phase == TouchPhase::Ended) {
      SetState(phase == TouchPhase::Began);
    }
    if (light) light->ChangerColor(Arrow().IsActive() && light->Covers(Arrow().Rotation()));
  }

 private:
  /// In the world: the hand drags from one end of it to the other.
  static constexpr Rect kSweep{{-1, -3}, {1, -3}};

  static Node& Arrow() { return Level().playerView->Aim().TfArrow(); }

  Routine Show() override {
    if (const std::optional<Rect> enemy = AreaOf(ItemFocus::Enemy)) {
      light = LightTutorial::Build(GetNode(), Arrow().Position(), enemy->Centre());
    }
    spotlight = Spotlight::Build(GetNode(), kInBattle);
    spotlight->Say(info.des, kSweep);
    spotlight->Hand().ShowDrag(kSweep.min, kSweep.max);
    co_await AwaitAction();
  }

  Ref<Spotlight> spotlight;
  Ref<LightTutorial> light;
};

/// Opens the HUD's lesson on the level bar, and lasts until that is closed.
class TutorialEvent final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;

  /// Marks in the log the moment the lesson's bar is shown full.
  static void SetFullExp() { Log::Info("SetFullExp"); }

 private:
  Routine Show() override {
    Screens().uiGamePlay->ActiveTutorilExp(true);
    SetFullExp();
    co_await AwaitAction();
  }
};

}  // namespace

BaseTutorial& BaseTutorial::Build(Node& parent, const StepInfo& info) {
  Node& node = parent.AddChild("Step");
  if (std::holds_alternative<ItemFocus>(info.subject)) return node.Add<TutorialFocus>(info);
  if (std::holds_alternative<ButtonFocus>(info.subject)) return node.Add<TutorialButton>(info);
  if (std::holds_alternative<AimLesson>(info.subject)) return node.Add<TutorialControll>(info);
  return node.Add<TutorialEvent>(info);
}

}  // namespace vantor
