#include "board/items/drops.h"

namespace vantor {
namespace {

constexpr float kBobHeight = 0.2f;
constexpr float kToHeroSeconds = 0.25f;
constexpr float kCoinUnitsPerSecond = 15;
constexpr float kPrizeUnitsPerSecond = 25;
constexpr int kMostGears = 100;

}  // namespace

void ItemCoin::OnEnable() {
  Item::OnEnable();
  Appear();
  Bob(kBobHeight, 0.75f);
}

void ItemCoin::Collect() {
  FlyToCounter(kCoinUnitsPerSecond, Ease::InFlash, [] { Level().gameView->AddCoin(); });
}

void ItemDrop::OnEnable() {
  Item::OnEnable();
  Appear();
  Bob(kBobHeight, 0.5f);
}

void ItemDrop::Collect() { FlyToHero(kToHeroSeconds, 0); }

void ItemHp::Collect() {
  FlyToHero(SecondsToHero(), 0.75f, [fromBoss = isBoss] {
    const Zone& zone = DataConstants::ZoneData().CurrentZone();
    HeroModel().AddHP((fromBoss ? zone.BossItems : zone.UnitItems).HP);
    Level().vfxHub->PlayerHeal();
  });
}

void ItemGear::Collect() {
  FlyToHero(kToHeroSeconds, 0, [] {
    auto& run = Level().gameView->Control();
    if (run.Gear() >= kMostGears) return;
    run.AddGear(1);
    HeroModel().AddDamage(1);
  });
}

void ItemSpin::OnEnable() {
  Item::OnEnable();
  parts.shadow->SetActive(false);
  GetNode().SetScale(0);
  Tween::Scale(GetNode(), 1.25f, Random::Rules().Range(0.2f, 0.4f))
      .Ease(Ease::Linear)
      .OnComplete([this] { Collect(); });
}

void ItemSpin::Collect() { FlyToCounter(kPrizeUnitsPerSecond, Ease::Linear); }

}  // namespace vantor
