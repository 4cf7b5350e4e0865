/*
 * Moves, scales, tints and flashes nodes for show. Some effects start tweens that run on by
 * themselves, while others work out their look from the clock or from a target each time they are
 * called.
 */
#include "powerups/effects/decorations.h"

#include "engine/math/random.h"
#include "engine/render/sprite.h"

namespace vantor {
namespace {

constexpr float kBossFlashSeconds = 0.075f;
constexpr float kSpawnDelaySeconds = 0.4f;
constexpr float kSpawnFadeSeconds = 0.5f;
constexpr float kFlyInSeconds = 0.5f;
constexpr float kBreathDepth = 0.04f;
constexpr double kBreathRadiansPerSecond = 4;

}  // namespace

void FlashWhite(Drawable& figure, Tween& running, float riseSeconds) {
  // The old tween must go first, or two would write the same flash value.
  running.Kill();
  // Two loops make one rise and one fall: with 0.075 seconds for the rise, the whole flash takes
  // 0.15.
  running = Tween::Value(figure, 0, 1, riseSeconds, [&figure](float v) {
              figure.SetFlash(v);
            }).Loops(2, Loop::BackAndForth);
}

BossHitEffect::BossHitEffect(Drawable& figure, AnimEvent& hit) : figure(figure) {
  hit.Connect(*this, [this] { FlashWhite(*this->figure, tColor, kBossFlashSeconds); });
}

// Clears any white left by a flash that was cut short.
void BossHitEffect::OnEnable() { figure->SetFlash(0); }

EnemySpawnEffect::EnemySpawnEffect(Sprite& spR, Picture sp) : spR(spR), sp(sp) {}

void EnemySpawnEffect::OnEnable() {
  // Transparent at once, so nothing shows during the delay; the picture is full 0.9 seconds after
  // enabling.
  spR->SetTint(kWhite.WithAlpha(0));
  spR->SetPicture(sp);
  Tween::Fade(*spR, 1, kSpawnFadeSeconds).Delay(kSpawnDelaySeconds);
}

void WarringField::ResetColor() {
  for (const Ref<Node>& field : fields) field->SetActive(false);
}

void Shimmer::Animate() {
  const auto breath = static_cast<float>(std::sin(Time::Now() * kBreathRadiansPerSecond));
  Node& self = GetNode();
  // The sine runs from -1 to 1, so the scale stays between 0.96 and 1.04.
  self.SetScale(1 + kBreathDepth * breath);
  self.SetLocalRotation(WrapDegrees(self.LocalRotation() + degreesPerSecond * Time::Delta()));
}

void SkillFollow::LateUpdate() {
  if (target) GetNode().SetPosition(target->Position());
}

void ShadowBallItem::Shadow() {
  // With an offset of 0.5 and a height of 0.4 the size is 0.8, and the scale 0.8 by 0.4.
  const float size = 1 - target->LocalPosition().y * offset;
  GetNode().SetScale({size, size / 2});
}

void PathAnimation::StartAnim() {
  Node& self = GetNode();
  // Read before the node is moved to the middle, or the place to fly to would be lost.
  const Vec2 home = self.Position();
  const auto swing = [] { return static_cast<float>(Random::Looks().Range(2, 5)); };
  // The curve bends towards the side that the node stands on; x = 0 counts as left.
  const float outwards = home.x <= 0 ? -swing() : swing();
  self.SetPosition({0, 0});
  self.SetScale(0);
  Tween::Scale(self, 1.f, kFlyInSeconds);
  Tween::Bezier(self, home, {0, 0}, {outwards, swing()}, kFlyInSeconds).Ease(Ease::Linear);
}

}  // namespace vantor
