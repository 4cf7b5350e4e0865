#pragma once

#include "data/kinds/powerup_type.h"
#include "foundations/kit/kit.h"

namespace vantor {

/// A powerup's card: its picture on the colour of its rarity, what it does, and the ball that it is
/// for.
class PowerupCard final : public Component {
 public:
  /// The picture has the top `windowHeight` of the card, and the text the rest.
  static PowerupCard& Build(kit::Parent parent, kit::Place place, float windowHeight);

  /// Clips the picture, and whatever else is put in it.
  Node& Window() const { return *window; }
  Image& Icon() const { return *imgIcon; }
  Label& Description() const { return *txtName; }

  void SetData(PowerupType type);
  /// A plain card that says nothing yet.
  void Clear();

 private:
  Ref<Image> imgRare;
  Ref<Node> window;
  Ref<Image> imgIcon;
  Ref<Label> txtName;
  Ref<Node> ballLine;
  Ref<Image> imgBall;
  Ref<Label> txtAll;
};

/// One slot of the powerup pick: a card whose picture is a short reel.
class PowerupGroup final : public Component {
 public:
  static PowerupGroup& Build(kit::Parent parent, std::string name, kit::Place place);

  UIButton& Button() const { return *button; }

  /// Halts the reel, and leaves a blank card with the pool's first picture half in view.
  void Rest();
  /// Lets three of the pool's pictures pass, and settles on `type`.
  void Spin(PowerupType type, float delaySeconds);
  void Stop() { Tween::KillOf(*this); }

 private:
  Ref<PowerupCard> card;
  Ref<UIButton> button;
  std::array<Ref<Image>, 3> passing;
};

}  // namespace vantor
