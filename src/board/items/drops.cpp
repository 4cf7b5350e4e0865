/*
 * Gives each drop its entrance and its flight once collected. Most rewards sit in the arrival
 * callback, so they are granted when the item lands and not when it is claimed. By then the item
 * has been put away, so those callbacks hold copies or nothing of it.
 */
#include "board/items/drops.h"

#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "board/run_rules.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "powerups/effects/decorations.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr float kBobHeight = 0.2f;
constexpr float kToHeroSeconds = 0.25f;
constexpr float kCoinUnitsPerSecond = 15;
constexpr float kPrizeUnitsPerSecond = 25;

}  // namespace

void ItemCoin::OnEnable() {
  Item::OnEnable();
  Appear();
  Bob(kBobHeight, 0.75f);
}

void ItemCoin::Collect() {
  FlyToCounter(GetTimeMove(kCoinUnitsPerSecond), Ease::InFlash,
               [] { Level().gameView->AddCoin(); });
}

void ItemDrop::OnEnable() {
  Item::OnEnable();
  Appear();
  Bob(kBobHeight, 0.5f);
}

void ItemDrop::Collect() { FlyToHero(kToHeroSeconds, 0); }

void ItemHp::Collect() {
  // `isBoss` is copied because the item is back in its pool when this runs. It shrinks to three
  // quarters and does not vanish on the way.
  FlyToHero(SecondsToHero(), 0.75f, [fromBoss = isBoss] {
    const Zone& zone = DataConstants::ZoneData().CurrentZone();
    HeroModel().AddHP((fromBoss ? zone.BossItems : zone.UnitItems).HP);
    Level().vfxHub->PlayerHeal();
  });
}

void ItemGear::Collect() {
  FlyToHero(kToHeroSeconds, 0, [] {
    GameControl& run = Level().gameView->Control();
    // Checked on landing, since several gears may be in flight together. Past the limit a gear
    // still flies, but adds neither count nor damage.
    if (run.GearCount() >= GameControl::kMostGears) return;
    run.AddGear();
    HeroModel().AddDamage(1);
  });
}

void ItemSpin::OnEnable() {
  Item::OnEnable();
  // The base has just switched the shadow on, so this must come after it.
  parts.shadow->GetNode().SetActive(false);
  GetNode().SetScale(0);
  const float seconds = Random::Rules().Range(0.2f, 0.4f);
  Sprite& picture = *parts.icon->GetInChildren<Sprite>();
  picture.SetAlpha(0);
  Tween::Fade(picture, 1, seconds).Ease(Ease::Linear);
  // Goes straight to `Collect` without claiming or waiting for the bus event, as soon as it has
  // popped up.
  Tween::Scale(GetNode(), 1.25f, seconds).Ease(Ease::Linear).OnComplete([this] { Collect(); });
}

void ItemSpin::Collect() {
  const float seconds = GetTimeMove(kPrizeUnitsPerSecond);
  Tween::Fade(*parts.icon->GetInChildren<Sprite>(), 0, seconds).Ease(Ease::Linear);
  // No callback is passed, so the landing adds no coins.
  FlyToCounter(seconds, Ease::Linear);
}

}  // namespace vantor
