#include "battle/screens/picks/popup_ball.h"
#include "foundations/pools/resource_cache.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/arena.h"
#include "powerups/kinds/powerup_class.h"
#include "powerups/powerup_binding.h"

namespace vantor {
namespace {

using enum BallType;

/// Classes that no type of the catalogue carries, each put on a type that nothing else uses.
class SpareClasses : public Arena {
 protected:
  /// Types from here on carry the spares, a fresh one for each take: a pooled powerup keeps the
  /// class that it was made with.
  static constexpr int kFirstSpareNumber = 20;

  void SetUp() override {
    Arena::SetUp();
    Clear();
  }

  void TakeSpare(std::string_view name, PowerupTuning tuning = {}) {
    const int number = nextNumber++;
    Powerups().Pooling();
    const PowerupClass* carried = FindPowerupClass(name);
    ASSERT_NE(carried, nullptr) << name;
    ResourceCache::Load(PowerupTemplate(P(number), *carried, tuning));
    Take(number);
  }

 private:
  int nextNumber = kFirstSpareNumber;
};

TEST_F(SpareClasses, AddBallClassesAddTheirKindByTheQuantity) {
  const std::pair<std::string_view, BallType> classes[] = {
      {"MoreFireBall", B_1},     {"MoreIceBall", B_2},   {"MoreHLaserBall", B_3},
      {"MoreVLaserBall", B_4},   {"MoreWindBall", B_5},  {"MoreMissileBall", B_6},
      {"MoreLavaBall", B_7},     {"MoreDrillBall", B_8}, {"MoreBackstabBall", B_9},
      {"MoreHeadshotBall", B_10}};
  for (const auto& [name, kind] : classes) {
    for (int quantity : {1, 4}) {
      const int before = Level().ballHub->GetBallQuantity(kind);
      const int others = Level().ballHub->GetBall() - before;
      TakeSpare(name, {.quantity = quantity});
      EXPECT_EQ(Level().ballHub->GetBallQuantity(kind), before + quantity) << name;
      EXPECT_EQ(Level().ballHub->GetBall() - Level().ballHub->GetBallQuantity(kind), others)
          << name;
    }
  }
}

TEST_F(SpareClasses, GuaranteesBringTheirKindToTheNextThreeBallPicks) {
  const std::pair<std::string_view, BallType> classes[] = {
      {"FireBallGuarantee", B_1},   {"IceBallGuarantee", B_2},  {"HLaserBallGuarantee", B_3},
      {"VLaserBallGuarantee", B_4}, {"WindBallGuarantee", B_5}, {"MissileBallGuarantee", B_6},
      {"LavaBallGuarantee", B_7}};
  const BallSet equipped{B_1, B_2, B_3, B_4, B_5};
  for (const auto& [name, kind] : classes) {
    BallSet set = equipped;
    set.back() = kind == B_6 || kind == B_7 ? kind : B_5;
    TakeSpare(name);
    PopupBallControl& pick = Screens().popupBall->Control();
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(pick.Draw(set), kind) << name << " " << draw;
    // The fourth draw is the usual one again: over many, the other kinds come up too.
    bool another = false;
    for (int draw = 0; draw < 50 && !another; ++draw) another = pick.Draw(set) != kind;
    EXPECT_TRUE(another) << name;
  }
}

TEST_F(SpareClasses, GrantsRaiseTheRunsChancesOrLowerTheHeroesLimit) {
  PowerUpDataOnActive& run = Powerups().Model().data;
  const int burn = run.PercentDebuffBurn;
  TakeSpare("Burn", {.percent = 15});
  EXPECT_EQ(run.PercentDebuffBurn, burn + 15);
  const int frozen = run.PercentDebuffFrozen;
  TakeSpare("FrozenRate");
  EXPECT_EQ(run.PercentDebuffFrozen, frozen + 5);

  PlayerModel& hero = Hero();
  hero.currentHp = hero.HPLimited = hero.data.Hp;
  TakeSpare("HeadshotRate");
  EXPECT_EQ(hero.HPLimited, hero.data.Hp - hero.data.Hp * 20 / 100);
  EXPECT_EQ(hero.currentHp, hero.HPLimited);
}

}  // namespace
}  // namespace vantor
