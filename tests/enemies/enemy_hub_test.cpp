/*
 * Checks which enemies a wave brings, in the scripted first battle, in boss waves and in two
 * special modes, and when a battle counts as won. Zone tests go to a wave with BringWave, kill
 * through ordinary hits and play on with PassTurn, since deaths, reinforcements and wins show as
 * the turns run. Resume starts the game again and takes up the saved run, to show that bosses and
 * their broods survive it.
 */
#include "battle/resume/rezone_container.h"
#include "board/cells/note_vfx.h"
#include "enemies/enemy_fixture.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class EnemyHubTest : public EnemyFixture {
 protected:
  // Unlike StartEmptyBattle, this keeps the zone's own waves. It adds no listeners either, so
  // `blows` and `deaths` stay empty in these tests.
  void StartZone(int zone) {
    Switches().ignoreDamageEnemy = true;
    StartBattle({.zone = zone});
  }
  /// Clears the units away and plays one turn, which brings that wave.
  void BringWave(int wave) {
    for (Enemy* enemy : Hub().AllEnemy()) enemy->KillByReviva();
    // The turn moves the count on by one, so wave 20 is reached from 19. Bosses already on the
    // board stay: Boss_7 of wave 20 is still there in wave 40.
    SetWave(wave - 1);
    ASSERT_TRUE(PassTurn());
  }
  static void Kill(Enemy* enemy) { Hit(enemy, Hp(enemy)); }
  bool Wins() {
    return WaitFor([] { return Manager().State() == GameState::Win; }, 10);
  }
  /// Quits, and takes the saved run up again.
  void Resume() {
    Restart();
    UntilLoaded();
    // Set again for the restarted game. loadRezone has to be set before the state changes, or the
    // start would not take up the saved run.
    Switches().ignoreDamageEnemy = true;
    Level().loadRezone = true;
    Manager().SetState(GameState::StartPlaying);
    ASSERT_TRUE(WaitFor(IsPlayersTurn));
  }
};

TEST_F(EnemyHubTest, TheFirstBattleIsScripted) {
  StartEmptyBattle();
  // The switch kept the waves empty while the battle started. With it off, zone 1 and an
  // unfinished first tutorial, Init lays out the script.
  Switches().hack = false;
  DataDynamic::ZoneData().Zone = 1;
  DataDynamic::TutorialData().SetSatausTutorial(0, false);
  std::vector<std::string> waves;
  for (int wave = 1; wave <= 5; ++wave) {
    ClearBoard();
    SetWave(wave);
    Hub().Init();
    std::string& seen = waves.emplace_back();
    for (Enemy* enemy : Hub().AllEnemy()) {
      // Written as (row,column):HP, so that one string holds the whole wave in order.
      seen += fmt::format("({},{}):{}", enemy->girdNote->row, enemy->girdNote->col, Hp(enemy));
    }
  }
  EXPECT_THAT(waves, ElementsAre("(1,2):100", "(1,4):100", "(1,3):100", "(1,2):100",
                                 "(1,2):200(1,3):200(1,4):200"));
  // Without a cell or HP given, the boss brings its own values.
  const Enemy* boss = Hub().SpawnEnemy(Boss_1);
  EXPECT_EQ(boss->Model().data.Hp, 5000);
  EXPECT_EQ(boss->GetDamage(), 10);
}

TEST_F(EnemyHubTest, EachBossComesOnceAndOnlyTheLastOneWinsTheZone) {
  StartZone(4);
  BringWave(20);
  ASSERT_THAT(Kinds(), ElementsAre(Boss_7));
  Enemy* centre = Hub().Boss();

  // Both debuffs go to the unit just placed, the last in the list, and hold it where it is through
  // the next turn.
  Hit(Place(U_1, 7, 5), 1, &DamageBall::DebuffStatic);
  Hit(Hub().AllEnemy().back(), 1, &DamageBall::DebuffFrozen);
  PassTurn();
  EXPECT_EQ(Wave(), 20);
  EXPECT_THAT(Kinds(), ElementsAre(Boss_7, U_1)) << "a held boss wave brings nobody";

  BringWave(40);
  ASSERT_THAT(Kinds(), ElementsAre(Boss_7, Boss_6));
  // Uses the pointer kept from wave 20, as two bosses now stand on the board. Its death does not
  // end the zone: the next turn comes, and Boss() finds the other one.
  Kill(centre);
  ASSERT_TRUE(PassTurn());
  ASSERT_NE(Hub().Boss(), nullptr);
  ASSERT_TRUE(PassTurn());
  EXPECT_GT(Kinds().size(), 1u) << "reinforcements come every second wave";

  // Both kinds leave young when they are killed by a hit, so an empty board shows that the sweep
  // after a win is not such a death.
  Place(U_4_1, 0, 0);
  Place(U_5_1, 0, 1);
  Kill(Hub().Boss());
  EXPECT_TRUE(Wins());
  EXPECT_THAT(Kinds(), testing::IsEmpty()) << "the swept leave no young";
}

TEST_F(EnemyHubTest, ALastBossThatDiesInTheEnemiesTurnStillWinsTheZone) {
  for (const bool byLava : {false, true}) {
    SCOPED_TRACE(byLava ? "lava" : "a burn");
    StartZone(4);
    BringWave(40);
    Enemy& boss = *Hub().Boss();
    // One point is left, so that the first tick of lava or burn kills it without a shot from the
    // player.
    boss.Model().data.Hp = 1;
    boss.Model().data.HpDefault = 1;  // It cannot heal itself.
    if (byLava) {
      NoteVFX::Lay(HazardKind::Lava, *boss.girdBoss->n3);
    } else {
      boss.DebuffControl().SetDebuff(DebuffType::Burn);
    }
    BeginEnemyTurn();
    EXPECT_TRUE(WaitFor([] { return Manager().State() == GameState::Win; }));
    Restart();
    UntilLoaded();
  }
}

TEST_F(EnemyHubTest, APowerupDelaysTheLastBossReinforcements) {
  StartZone(4);
  Level().powerupHub->Model().P97Active = true;
  BringWave(40);
  // Without the powerup, two turns are enough for reinforcements to appear; here they come with
  // the third.
  PassTurn();
  PassTurn();
  EXPECT_THAT(Kinds(), ElementsAre(Boss_6));
  PassTurn();
  EXPECT_GT(Kinds().size(), 1u);
}

TEST_F(EnemyHubTest, ABroodMustBeClearedEvenAfterAResume) {
  StartZone(2);
  BringWave(40);
  Kill(Hub().Boss());
  ASSERT_TRUE(PassTurn());
  // The dead boss has left two U_3, and the zone is not won while they live. The saved run has to
  // remember this as well as the units themselves.
  ASSERT_THAT(Kinds(), ElementsAre(U_3, U_3));

  Resume();
  ASSERT_THAT(Kinds(), ElementsAre(U_3, U_3));
  for (Enemy* bat : Hub().AllEnemy()) Kill(bat);
  // False because the battle ends before another turn begins.
  EXPECT_FALSE(PassTurn());
  EXPECT_TRUE(Wins());
}

TEST_F(EnemyHubTest, ABossFightSurvivesQuittingAndDoesNotLeakIntoTheNextBattle) {
  StartZone(4);
  BringWave(40);
  Hit(Hub().Boss(), 1234);
  // Saves by hand after the hit, so that the lowered HP is in the snapshot.
  Snapshot().SaveData();
  const int hp = Hp(Hub().Boss());

  Resume();
  ASSERT_THAT(Kinds(), ElementsAre(Boss_6));
  EXPECT_EQ(Hp(Hub().Boss()), hp);
  BeginEnemyTurn();
  // Leaves in the middle of the boss's turn, the moment when something of it could stay behind for
  // the next battle.
  UntilStatus(WaveStatus::BossSkill);
  ReturnHome();

  StartZone(4);
  EXPECT_EQ(Hub().Boss(), nullptr);
  BringWave(40);
  Resume();
  Kill(Hub().Boss());
  EXPECT_TRUE(Wins());
}

TEST_F(EnemyHubTest, ABossComesEvenWhenTheFirstRowIsFull) {
  StartZone(2);
  ClearBoard();
  // Fills the row in which units arrive, so the boss has to make its own room.
  for (int col = 0; col < kBoardColumns; ++col) Place(U_1, 1, col);
  SetWave(20);
  Hub().Init();
  Wait(0.2f);
  EXPECT_NE(Hub().Boss(), nullptr);
}

TEST_F(EnemyHubTest, GoldMinerLaysEighteenAndNoMore) {
  StartBattle({.zone = 16, .mode = GameMode::GoldMiner});
  EXPECT_EQ(Kinds(), std::vector(18, U_1));
  PassTurn();
  EXPECT_EQ(Kinds().size(), 18u);
}

TEST_F(EnemyHubTest, ThePieceTrialBringsTwoDifferentBossesAndEndsWithTheSecond) {
  Switches().ignoreDamageEnemy = true;
  StartBattle({.zone = 16, .mode = GameMode::Piecetrial});
  const EnemyDefine first = Hub().Boss()->Type();
  Kill(Hub().Boss());
  ASSERT_TRUE(PassTurn());
  ASSERT_NE(Hub().Boss(), nullptr);
  EXPECT_NE(Hub().Boss()->Type(), first);

  Kill(Hub().Boss());
  // The second boss may leave units that must be cleared before the win, so the rest is played out
  // with this switch on.
  Switches().hackKillEnemy = true;
  PlayToEnd();
  EXPECT_TRUE(Wins());
}

}  // namespace
}  // namespace vantor
