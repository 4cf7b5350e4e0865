#pragma once

#include <string_view>

#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Label;
struct DamageBall;

/// One floating number: it pops up, drifts a little, shrinks back and fades.
class DamageColor final : public Behaviour, public IDestroy {
  /// Where the last part of its float starts from, and where it ends.
  struct Vanishing {
    Vec2 scale{1, 1};
    Vec2 place{0, 0};
    float alpha = 1;
    Vec2 to{0, 0};
  };

  // What each frame of its float reads comes first. The text is a part of this one's own number,
  // and lives and dies with it.
  Vanishing vanishing;
  Label* txt;

 public:
  static const Template& Prefab();
  /// The size of a hit's number, in points: it grows with the amount.
  static float FontSize(int damage, bool headShot = false, bool isBoss = false);

  DamageColor(Label& text, Node& headshotMarker);

  /// A hit on an enemy, in the colour of the ball's kind.
  void CreatDamage(const DamageBall& hit);
  /// A hit on the hero.
  void CreatDamageEnemy(int damage, Vec2 position);
  /// A heal, at a random size of at least `smallestPoints`.
  void CreateHPText(int hp, Vec2 position, float smallestPoints);
  void SetPoolObject() override;

 private:
  /// It plays the last part of the float through `Fill`.
  friend class Tween;

  void Show(std::string_view text, float points, Colour colour, Vec2 position);
  void Float(Vec2 position);
  Tween Vanish(Vec2 position);
  /// The share of the last part of its float that is gone, as the tween of that part plays it. The
  /// tween reads it as the part starts, which notes where the number is then.
  float Fill();
  void SetFill(float share);

  Ref<Node> gCrit;
};

}  // namespace vantor
