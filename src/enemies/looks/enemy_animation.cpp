/*
 * Plays the clips of an enemy's rig and turns their key frames and ends into signals for the
 * rules. Attack remembers its clip, and the attack signals are sent for that clip alone. Update
 * sets the rig's speed each frame from the pause flag and the frost, while fades and the drawing
 * order work on the whole node. OnEnable resets the rig and listens for pauses, and OnDisable
 * stops listening.
 */
#include "enemies/looks/enemy_animation.h"

#include "data/data_constants.h"
#include "enemies/enemy.h"
#include "enemies/looks/enemy_layers.h"
#include "enemies/tables/enemy_info.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/effects/decorations.h"

namespace vantor {
namespace {

constexpr float kFlashSeconds = 0.15f;
constexpr float kShadowSeconds = 0.2f;
constexpr Vec2 kUnitFeet{0, -0.56f};

}  // namespace

EnemyAnimation::EnemyAnimation(Enemy& enemy) : enemy(enemy) {
  Node& node = enemy.GetNode();
  sorting = node.Add<SortingGroup>();
  fade = node.Add<FadeGroup>();

  Node& ground = node.AddChild("Shadow");
  // The offset is doubled for a boss like the shadow itself: its feet are at -1.12 instead of
  // -0.56.
  ground.SetLocalPosition(kUnitFeet * FigureScale(enemy.IsBoss()));
  ground.SetScale(FigureScale(enemy.IsBoss()));
  shadow = ground.Add<Sprite>("enemies/shadow", EnemyLayer::kShadow);

  const std::string& figure = DataConstants::EnemyInfo().GetInfo(enemy.Type())->dataAsset;
  rig = &node.AddChild("Figure").Add<Rig>(figure, EnemyLayer::kFigure);
}

void EnemyAnimation::OnCreate() {
  debuff = &enemy.DebuffControl();
  rig->completed.Connect(*this, &EnemyAnimation::OnClipCompleted);
  rig->keyEvent.Connect(*this, [this](const std::string& clip, const std::string&) {
    // Key frames of other clips are ignored, and so are those of an enemy that has left play.
    if (clip == attackClip && enemy.InPlay()) attackKeyFrame.Emit();
  });
}

void EnemyAnimation::OnEnable() {
  paused = false;
  // Forgets the attack of an earlier use, so that no later clip is taken for it.
  attackClip = {};
  rig->Stop();
  rig->SetFlash(0);
  // The pause is a flag and not a count: after two stops, a single one of the events below sets
  // the figure moving again.
  for (const int stop : {EventKey::Pause, EventKey::EnemyPause}) {
    Bus().AddListener(stop, *this, [this] { paused = true; });
  }
  for (const int go : {EventKey::Resume, EventKey::Playing, EventKey::RevivalSucsset}) {
    Bus().AddListener(go, *this, [this] { paused = false; });
  }
}

void EnemyAnimation::OnDisable() { Bus().RemoveListeners(*this); }

void EnemyAnimation::Update() {
  // Frost waits for an attack that has begun, since the turn waits for its clip.
  const bool frozen = debuff->IsFrozen() && enemy.State() != EnemyState::Attack;
  // A dead enemy is exempt from both pause and frost, so its death clip can reach its end.
  rig->SetTimeScale((paused || frozen) && !enemy.Died() ? 0 : 1);
}

std::string_view EnemyAnimation::Clip() const { return rig->Clip(); }

void EnemyAnimation::Play(std::string_view clip) { rig->Play(clip); }

void EnemyAnimation::Loop(std::string_view clip) {
  if (Clip() != clip) rig->Play(clip, true);
}

void EnemyAnimation::Attack(std::string_view clip) {
  // Set before the clip starts, because the signals are matched against it.
  attackClip = clip;
  Play(clip);
}

// The ends of other clips, such as the entrance or the death, send no signal.
void EnemyAnimation::OnClipCompleted(const std::string& clip) {
  if (clip == EnemyClip::kHit) {
    hitCompleted.Emit();
  } else if (clip == attackClip) {
    attackCompleted.Emit();
  }
}

void EnemyAnimation::FlashHurt() {
  // Hits within the 0.15 seconds of a flash do not restart it.
  if (!tFlash.IsActive()) FlashWhite(*rig, tFlash, kFlashSeconds);
}

void EnemyAnimation::Enter(std::string_view clip, float seconds) {
  SetOrder(EnemyOrder::kFront);
  Play(clip);
  // Made transparent first, so that the figure is not seen at full strength before the fade
  // begins.
  fade->SetAlpha(0);
  Fade(1, seconds);
  shadow->SetAlpha(0);
  FadeShadow(1);
}

void EnemyAnimation::TakeOff() {
  SetOrder(EnemyOrder::kRaised);
  FadeShadow(0);
}

// Brings back the shadow alone; the drawing order stays as TakeOff left it until SetOrder is
// called.
void EnemyAnimation::TouchDown() { FadeShadow(1); }

void EnemyAnimation::Die() {
  SetOrder(EnemyOrder::kDead);
  Play(EnemyClip::kDeath);
  FadeShadow(0);
}

// The tween is returned so that callers can put it in a sequence or act on its end.
Tween EnemyAnimation::Fade(float alpha, float seconds) {
  return Tween::Fade(*fade, alpha, seconds).Ease(Ease::Linear);
}

void EnemyAnimation::FadeShadow(float alpha) {
  // A quick landing after a jump would otherwise leave two fades pulling the shadow in opposite
  // directions.
  Tween::KillOf(*shadow);
  Tween::Fade(*shadow, alpha, kShadowSeconds);
}

void EnemyAnimation::SetOrder(int order) { sorting->SetOrder(order); }

}  // namespace vantor
