/*
 * Carries an item from its appearance to its pickup. `SubscribeCollectEvent` claims it, the
 * collect event then moves it under the hub's holder and calls the subclass's `Collect`, and that
 * starts one of the two flights. A flight stores its callback in `arrival` and ends in `Land`,
 * which puts the item away and runs it.
 */
#include "board/items/item.h"

#include <utility>

#include "battle/level_manager.h"
#include "board/items/item_hub.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/effects/decorations.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kToHeroUnitsPerSecond = 20;

}  // namespace

void Item::OnEnable() {
  // Items are reused, so whatever the last use left behind is cleared here.
  arrival = {};
  init = collected = false;
  moveCompleted = true;
  parts.icon->SetLocalPosition({0, 0});
  parts.shadow->GetNode().SetActive(true);
}

void Item::OnDisable() { Bus().RemoveListeners(*this); }

void Item::SetPoolObject() { Recycle(*this); }

void Item::Land() {
  // The callback is taken out first, because the item may be reused, and `arrival` reset, once it
  // is in the pool. If no flight has begun it is empty, and the item is just put away.
  const Tween::Callback arrived = std::exchange(arrival, {});
  SetPoolObject();
  if (arrived) arrived();
}

void Item::SubscribeCollectEvent() {
  collected = true;
  Bus().AddListener(EventKey::CollectItem, *this, &Item::OnCollectItem);
}

void Item::OnCollectItem() {
  // Unsubscribing first keeps a later collect event from starting a second flight.
  Bus().RemoveListener(EventKey::CollectItem, *this, &Item::OnCollectItem);
  // A fall or a growth still running would pull against the flight's own move and scale.
  Tween::KillOf(GetNode());
  Tween::KillOf(*parts.icon);
  parts.shadow->GetNode().SetActive(false);
  GetNode().SetParent(&Level().itemHub->TfCollected());
  Collect();
}

Tween Item::Appear() {
  GetNode().SetScale(0);
  // The tween is returned so that a caller can add its own step at the end.
  return Tween::Scale(GetNode(), 1.f, kAppearSeconds).Ease(Ease::OutBack);
}

void Item::Bob(float height, float seconds) {
  const auto lift = [this, height](float share) {
    // `share` runs from 0 to 1 and back. Halfway through a height of 0.2 the icon is up by 0.1 and
    // the glow's alpha is 0.575.
    parts.icon->SetLocalPosition({0, share * height});
    parts.shadow->Shadow();
    if (parts.glow) parts.glow->SetAlpha(std::lerp(0.35f, 0.8f, share));
  };
  // A new bob replaces the old one, as when a touched box starts to bob higher. Both are tied to
  // the icon, so the node's own tweens go on.
  Tween::KillOf(*parts.icon);
  Tween::Value(*parts.icon, 0, 1, seconds, lift)
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::BackAndForth);
}

float Item::SecondsToHero() const {
  // 10 units take half a second.
  return glm::distance(GetNode().Position(), Level().playerView->Position()) /
         kToHeroUnitsPerSecond;
}

void Item::FlyToHero(float seconds, float endScale, Tween::Callback onArrival) {
  arrival = std::move(onArrival);
  Tween::Scale(GetNode(), endScale, seconds).Ease(Ease::InQuad);
  // The hero's position is read once, as the flight starts; the item does not follow later moves.
  Tween::Move(GetNode(), Level().playerView->Position(), seconds).OnComplete([this] { Land(); });
}

float Item::GetTimeMove(float unitsPerSecond) const {
  // Measured along the straight line, though the flight curves: 30 units at 15 a second take 2
  // seconds.
  return glm::distance(GetNode().Position(), Level().itemHub->CoinTarget()) / unitsPerSecond;
}

void Item::FlyToCounter(float seconds, Ease ease, Tween::Callback onArrival) {
  PlaySfx(SfxDefine::Coin);
  const Vec2 start = GetNode().Position();
  const Vec2 counter = Level().itemHub->CoinTarget();
  // It swings down and across the board before it rises.
  Random& random = Random::Looks();
  // From x = 2 the sideways swing is between -5 and 0, from x = -2 between 0 and 5, so it leans
  // towards the middle. The roll comes from `Looks`, apart from the rules' sequence.
  const Vec2 swing{start.x >= 0 ? random.Range(-5, 0) : random.Range(0, 5), random.Range(-5, 0)};
  arrival = std::move(onArrival);
  Tween::Scale(GetNode(), 0.5f, seconds).Ease(ease);
  Tween::Bezier(GetNode(), counter, start, swing, seconds).Ease(ease).OnComplete([this] {
    Land();
  });
}

}  // namespace vantor
