#pragma once

#include <array>

#include "engine/render/picture.h"
#include "foundations/events/anim_event.h"
#include "powerups/effects/vfx_base.h"

namespace vantor {

class Drawable;
class Sprite;

/// Washes a figure white and back, in twice that time; it replaces the flash that is running.
void FlashWhite(Drawable& figure, Tween& running, float riseSeconds);

/// Flashes a boss at each of its hits.
class BossHitEffect final : public Behaviour {
 public:
  BossHitEffect(Drawable& figure, AnimEvent& hit);
  void OnEnable() override;

 private:
  Ref<Drawable> figure;
  Tween tColor;
};

/// Fades a picture in, a moment after being enabled.
class EnemySpawnEffect final : public VfxBase {
 public:
  EnemySpawnEffect(Sprite& spR, Picture sp);
  void OnEnable() override;

 private:
  Ref<Sprite> spR;
  Picture sp;
};

/// Shows which fields of weather lie on the board.
class WarringField final : public Component {
 public:
  enum class Field { Volcano, SnowStorm, Electrified, Typhoon };

  /// One node for each field, in that order.
  explicit WarringField(std::array<Ref<Node>, 4> fields) : fields(std::move(fields)) {}
  void Show(Field field) { fields.at(static_cast<std::size_t>(field))->SetActive(true); }
  /// Hides them all.
  void ResetColor();

 private:
  std::array<Ref<Node>, 4> fields;
};

/// Breathes, and may turn, for as long as it shows. It needs no tween, so nothing can stop it.
class Shimmer final : public Component {
 public:
  explicit Shimmer(float degreesPerSecond = 0) : degreesPerSecond(degreesPerSecond) {}
  void Animate() override;

 private:
  float degreesPerSecond;
};

/// Keeps a marker of the HUD on a point of the hero.
class SkillFollow final : public Component {
 public:
  void SetTarget(Node& point) { target = point; }
  void LateUpdate() override;

 private:
  Ref<Node> target;
};

/// The shadow of a bobbing item, which shrinks as the item rises.
class ShadowBallItem final : public Component {
 public:
  /// `offset` is the scale that it loses for each unit of the target's local height.
  ShadowBallItem(Node& target, float offset) : target(target), offset(offset) {}
  void Shadow();

 private:
  Ref<Node> target;
  float offset;
};

/// Flies its node in from the middle of the board to where it stands, growing on the way.
class PathAnimation final : public Component {
 public:
  void StartAnim();
  void ResetAnim() { GetNode().SetScale(0); }
};

}  // namespace vantor
