#include "enemies/enemy_fixture.h"
#include "enemies/enemy_hub.h"
#include "platform/log.h"

namespace vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The warnings that enemies write as they take their turns.
class EnemyWarnings : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    StartEmptyBattle();
  }

  std::vector<std::string> OneTurn() {
    return Warnings([this] { PassTurn(); });
  }
};

TEST_F(EnemyWarnings, ThoseWithASkillSayWhenTheEndOfTheBoardCostsThemIt) {
  constexpr auto kWarning = "Out Attack Ignore Skill";
  const EnemyDefine warn[] = {U_2, U_12, U_14, U_9, U_10, U_15, Boss_6, Boss_8, Boss_14, Boss_10};
  // Melee kinds have no skill to give up, the shooting bosses keep shooting at the bottom, and the
  // cannon boss is not loaded yet.
  const EnemyDefine silent[] = {U_1, U_13, Boss_1, Boss_2, Boss_3, Boss_9, Boss_15};
  const auto atTheEnd = [this](EnemyDefine kind) {
    ClearBoard();
    Place(kind, NameOf(kind).starts_with("Boss") ? 6 : 7, 2);
    return OneTurn();
  };
  for (const EnemyDefine kind : warn) {
    EXPECT_THAT(atTheEnd(kind), Contains(kWarning)) << NameOf(kind);
  }
  for (const EnemyDefine kind : silent) {
    EXPECT_THAT(atTheEnd(kind), Not(Contains(kWarning))) << NameOf(kind);
  }
  // Higher up, nobody gives anything up.
  for (const EnemyDefine kind : {U_2, U_9, U_10, Boss_10}) {
    ClearBoard();
    Place(kind, 1, 2);
    EXPECT_THAT(OneTurn(), Not(Contains(kWarning))) << NameOf(kind);
  }
}

TEST_F(EnemyWarnings, FormsAndRagesAreWrittenAfterTheMove) {
  // The raging boss tells after each move whether it is below 40% of its HP.
  Ref<Enemy> raging = Place(Boss_11, 1, 2);
  EXPECT_THAT(OneTurn(), Contains("CheckHp: false"));
  raging->Model().data.Hp = raging->Model().data.HpDefault / 10 * 4 - 1;
  EXPECT_THAT(OneTurn(), Contains("CheckHp: true"));

  // The stone boss turns to stone on one move.
  ClearBoard();
  Place(Boss_10, 1, 2);
  EXPECT_THAT(OneTurn(), Contains("TurnToStone: false"));

  // A stone unit whose move frost has cost says what it was, and stays so.
  ClearBoard();
  const Ref<Enemy> gargoyle = Place(U_10, 1, 2);
  EXPECT_THAT(OneTurn(), Not(Contains(HasSubstr("Hit"))));
  Hit(gargoyle, 1, &DamageBall::DebuffFrozen);
  EXPECT_THAT(OneTurn(), testing::IsSupersetOf({"Hit/Completed: true", "HitCompleted: true"}));

  // The invisible shooter boss, frozen through its move.
  ClearBoard();
  const Ref<Enemy> ambusher = Place(Boss_9, 1, 2);
  Hit(ambusher, 1, &DamageBall::DebuffFrozen);
  EXPECT_THAT(OneTurn(), Contains("MoveDoneHitEvent"));
}

TEST_F(EnemyWarnings, TheHighShamanSaysWhatItWillDoNext) {
  Place(Boss_6, 1, 2);
  std::vector<std::string> casts;
  for (int turn = 0; turn < 4; ++turn) {
    for (const std::string& line : OneTurn()) {
      if (line.starts_with("shoot: ")) casts.push_back(line);
    }
  }
  // It heals and shoots in turn.
  ASSERT_GE(casts.size(), 2u);
  EXPECT_NE(casts[0], casts[1]);
}

TEST_F(EnemyWarnings, ABomberBurstingInTheLastRowHurtsTheHeroAndSaysHowMuch) {
  const Ref<Enemy> bomber = Place(U_13, 7, 2, kSturdyHp, 10);
  EXPECT_THAT(Warnings([&] {
                bomber->KIll();
                Wait(0.5f);
              }),
              Contains("EventDeath U13Event: 30"));
  EXPECT_THAT(blows, Contains(30));
  blows.clear();
  const Ref<Enemy> higher = Place(U_13, 5, 2, kSturdyHp, 10);
  EXPECT_THAT(Warnings([&] {
                higher->KIll();
                Wait(0.5f);
              }),
              Not(Contains(HasSubstr("U13Event"))));
  EXPECT_TRUE(blows.empty());
}

TEST_F(EnemyWarnings, APushOnAColumnIsWrittenForEachEnemyInIt) {
  Place(U_1, 2, 3);
  Place(U_1, 4, 3);
  Place(U_1, 4, 1);
  EXPECT_THAT(Warnings([] { Hub().PushEnemyColum(3, 1); }),
              testing::ElementsAre("PushEnemyColum: 1", "PushEnemyColum: 1"));
}

}  // namespace
}  // namespace vantor
