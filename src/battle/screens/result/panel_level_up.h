#pragma once

#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"

namespace vantor {

class BlingHub;
class FadeGroup;
class Image;
class Label;
class RewardHeading;
class UIButton;

/// Celebrates a new account level ahead of the result, with its gems and coins flying in. They have
/// been paid already.
class PanelLevelUp final : public Component {
 public:
  static PanelLevelUp& Build(Node& parent);

  /// The player has tapped it away, and it has faded out.
  Signal<> continued;

  void Active(bool status);

 private:
  /// The tile of one currency, which its flying icons make for.
  struct Prize {
    Ref<Node> rect;
    Ref<Image> icon;
    Ref<Label> amount;
  };

  static Prize BuildPrize(Node& parent, float x, const char* picture);
  void ActiveLevelUp();
  void Shower(int level);
  /// Sends one icon from the level's star to its tile, which then shows the amount.
  Tween Fly(const Prize& prize, int amount);
  void EventContinue();

  Ref<FadeGroup> cg;
  Ref<BlingHub> blingHub;
  Ref<Image> imgLevelup;
  Ref<RewardHeading> rewardHeading;
  Ref<Label> txtTitle;
  Ref<Label> txtCongratulation;
  Ref<Label> txtLevel;
  Ref<Label> txtcontinue;
  Ref<UIButton> btnContinue;
  Ref<Node> flyingIcons;
  Prize gem;
  Prize coin;
};

}  // namespace vantor
