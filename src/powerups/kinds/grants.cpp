/*
 * Makes powerups that act once, when they are taken, out of plain functions. `Grant` is for
 * changes that live in the battle's models and must be made again when a run is resumed, while
 * `Gift` is for balls, which are saved with the run and would otherwise be given twice. The other
 * builders each wrap their change in one of these two.
 */
#include "powerups/kinds/grants.h"

#include "battle/level_manager.h"
#include "battle/screens/picks/popup_ball.h"
#include "board/balls/ball_hub.h"
#include "data/data_dynamic.h"
#include "data/records/ball_data.h"
#include "engine/math/random.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/effects/hero_effects.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

/// A powerup that makes one change when it is taken.
class OneTimePowerup final : public PowerupBase {
 public:
  /// A change that is `saved` with the run is not made again when the run is resumed.
  OneTimePowerup(Change change, bool saved) : change(std::move(change)), saved(saved) {}

 private:
  void Active(Acquired how) override {
    // A fresh pick always makes the change. Otherwise only an unsaved one is repeated.
    if (how == Acquired::Picked || !saved) change(*this);
  }

  Change change;
  bool saved;
};

PowerupShape Gift(Change give) { return ShapeOf<OneTimePowerup>(std::move(give), /*saved=*/true); }

void ShowAtFeet(Vfx effect) { Level().vfxHub->SpawnVFXInPlayer(effect, /*isFoot=*/true); }

void ShowAddedBalls(BallType kind, int quantity) {
  Level().vfxHub->GetVfx<VfxAddBall>(Vfx::FxAddBall).ChangerBall(kind, quantity);
}

void GiveBall(BallType kind) {
  Bus().Dispatch(EventKey::EventCollectBall{kind});
  ShowAddedBalls(kind, 1);
}

}  // namespace

PowerupShape Marker(std::optional<Vfx> effect) {
  // The change is empty, so the powerup does nothing beyond showing its effect and being held.
  return Grant([](const PowerupBase&) {}, effect);
}

PowerupShape Grant(Change change, std::optional<Vfx> effect) {
  const Change shown = [change = std::move(change), effect](const PowerupBase& self) {
    change(self);
    if (effect) ShowAtFeet(*effect);
  };
  // Being unsaved, the change runs again on resuming, and its effect is shown again with it.
  return ShapeOf<OneTimePowerup>(shown, /*saved=*/false);
}

// The member pointer names the switch to turn on. `then` may be left empty; if given, it runs
// after the switch is set, on resuming too.
PowerupShape Switch(bool PowerupSwitches::*rule, std::function<void()> then) {
  return Grant([rule, then = std::move(then)](const PowerupBase& self) {
    self.Model().*rule = true;
    if (then) then();
  });
}

PowerupShape Raise(int PowerUpDataOnActive::*percentage, std::optional<int> points,
                   std::optional<Vfx> effect) {
  const auto raise = [=](const PowerupBase& self) {
    // Adds to what is there, so 10 and then 15 make 25. Given points win over the tuned
    // percentage, even when they are 0.
    self.Model().data.*percentage += points.value_or(self.Tuning().percent);
  };
  return Grant(raise, effect);
}

PowerupShape Guarantee(BallType kind) {
  return Grant([kind](const PowerupBase&) {
    PopupBallControl& ballPick = Screens().popupBall->Control();
    ballPick.SetActivePowerupGuarantee(true);
    // The pick holds one kind, so a second guarantee would replace the first. `SoleGuarantee`
    // tests for that case.
    ballPick.ballGuarantee = kind;
  });
}

PowerupShape AddBall(BallType kind) {
  return Gift([kind](const PowerupBase&) { GiveBall(kind); });
}

PowerupShape AddBasicBalls(int quantity) {
  return Gift([quantity](const PowerupBase&) {
    // Basic balls go straight to the hub, not through the collect event that `GiveBall` sends.
    Level().ballHub->AddBall(BallType::B_0, quantity);
    ShowAddedBalls(BallType::B_0, quantity);
  });
}

PowerupShape AddEquippedBalls(int quantity) {
  return Gift([quantity](const PowerupBase&) {
    for (int i = 0; i < quantity; ++i) {
      // Draws anew for each ball, so one kind may come up several times, and each ball has its own
      // event and display.
      GiveBall(Random::Rules().Pick(DataDynamic::BallData().BallEquip()));
    }
  });
}

PowerupShape AddBalls(BallType kind, Vfx plain, Vfx grand, int fewest, int most) {
  return Gift([=](const PowerupBase& self) {
    const int quantity = self.Tuning().quantity;
    for (int i = 0; i < quantity; ++i) Bus().Dispatch(EventKey::EventCollectBall{kind});
    // With `fewest` 2 and `most` 4, a quantity of 3 shows the plain effect, and both 1 and 5 show
    // the grand one.
    ShowAtFeet(quantity >= fewest && quantity <= most ? plain : grand);
  });
}

}  // namespace vantor
