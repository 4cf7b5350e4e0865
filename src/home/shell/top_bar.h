#pragma once

#include "data/kinds/resources_type.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/clock.h"

namespace vantor {

class Image;
class Label;

namespace kit {
class ProgressBar;
}

/// The counters across the top of the home: account level, stamina, coins and gems. On the ability
/// page the stamina's box shows the magic stones.
class TopBar final : public Component {
 public:
  static TopBar& Build(Node& screen);

  /// With Energy, Coin or Gem.
  Signal<ResourcesType> tapped;

  /// Where rewards of Exp, Energy, Coin or Gem fly to.
  Node& IconOf(ResourcesType counter) const;

  /// Redraws the level, the coins and the gems.
  void UpdateUI();
  void UpdateResourceBox(bool showsStones);
  /// The time to the next stamina point; its sign is dropped.
  void UpdateTextTimer(Ticks span);
  void HideTextTimer();

 private:
  struct Counter {
    Ref<Image> icon;
    Ref<Label> amount;
  };

  void BuildLevel();
  void BuildResourceBox();
  Counter BuildPurse(const char* name, ResourcesType currency, float x);

  Counter level;
  Counter resource;
  Counter coins;
  Counter gems;
  Ref<kit::ProgressBar> levelBar;
  Ref<kit::ProgressBar> staminaBar;
  /// The plus sign and the countdown.
  Ref<Node> staminaTrim;
  Ref<Label> txtTimer;
  bool canPurchaseEnergy = true;
};

}  // namespace vantor
