/*
 * Shows the model's HP, shield and ball count beside the hero, either at once or by a slide. Both
 * ways first kill the running bar and number tweens, so that no older slide writes over newer
 * values. The ball counter's pulse is killed apart from these, and its place is set anew in every
 * late update.
 */
#include "powerups/hero/hero_gauges.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "foundations/formatting.h"
#include "powerups/hero/player_model.h"

namespace vantor {
namespace {

constexpr float kBarSeconds = 0.2f;
constexpr float kCountSeconds = 0.5f;
constexpr float kHpSwell = 1.5f;
constexpr float kBallSwell = 2;
constexpr float kBallPulseSeconds = 0.1f;

constexpr Vec2 kCounterOffset{1.3f, -0.2f};
/// Left of this, the counter would leave the screen, and so changes sides.
constexpr float kCounterFlipX = -3.2f;

}  // namespace

void HeroGauges::Reset(const PlayerModel& hero) {
  KillTweens();
  // A swell killed halfway would leave the number enlarged, so its scale is put back by hand.
  txtHp->GetNode().SetScale(1);
  ShowHp(hero.currentHp);
  spHp->SetFill(hero.GetProgessHp());
  spShield->SetFill(hero.GetProgessShield());
  ShowShield(hero.currentShield > 0);
}

void HeroGauges::SlideTo(const PlayerModel& hero, int oldHp) {
  if (hero.Death()) return Reset(hero);
  KillTweens();
  Tween::Fill(*spHp, hero.GetProgessHp(), kBarSeconds);

  const bool shielded = hero.currentShield > 0;
  // A shield shows before its bar starts to fill, while a spent one hides only after its bar has
  // run down to empty.
  if (shielded) ShowShield(true);
  Tween::Fill(*spShield, hero.GetProgessShield(), kBarSeconds).OnComplete([this, shielded] {
    ShowShield(shielded);
  });

  Node& number = txtHp->GetNode();
  txtHp->SetText(std::to_string(hero.currentHp));
  Tween::Sequence(number)
      .Append(Tween::Scale(number, kHpSwell, kBarSeconds).Ease(Ease::Linear))
      .Append(Tween::Count(number, oldHp, hero.currentHp, kCountSeconds,
                           [this](int hp) { ShowHp(hp); }))
      .Append(Tween::Scale(number, 1.f, kBarSeconds).Ease(Ease::Linear));
}

void HeroGauges::ShowHp(int hp) { txtHp->SetText(KiloFormat(hp)); }

void HeroGauges::UpdateBall(int count) {
  // Ends a pulse still running and restores scale 1, so that quick changes all swell from the same
  // size.
  ResetBall(count);
  if (count <= 0) txtBall->SetAlpha(0);
  if (count == 1) return;
  Tween::Scale(BallCounter(), kBallSwell, kBallPulseSeconds)
      .Ease(Ease::Linear)
      .Loops(2, Loop::BackAndForth);
}

void HeroGauges::ResetBall(int count) {
  Tween::KillOf(BallCounter());
  BallCounter().SetScale(1);
  txtBall->SetText("X" + std::to_string(count));
  txtBall->SetAlpha(1);
}

Node& HeroGauges::BallCounter() const { return txtBall->GetNode(); }

void HeroGauges::LateUpdate() {
  // At x = -3.5 the counter stands 1.3 to the right of the hero, and at x = 0 it stands 1.3 to the
  // left.
  const float side = GetNode().Position().x < kCounterFlipX ? 1 : -1;
  BallCounter().SetLocalPosition({side * kCounterOffset.x, kCounterOffset.y});
}

void HeroGauges::KillTweens() {
  Tween::KillOf(*spHp);
  Tween::KillOf(*spShield);
  Tween::KillOf(txtHp->GetNode());
}

void HeroGauges::ShowShield(bool on) {
  shieldBar->SetActive(on);
  shieldEffect->SetActive(on);
}

}  // namespace vantor
