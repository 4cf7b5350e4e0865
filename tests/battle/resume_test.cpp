/*
 * Checks the snapshot from which a killed battle is resumed. The SnapshotForm tests turn a small
 * run into JSON and back, pin its stored form and refuse impossible values. The Resume tests kill
 * a game, load it again, and either compare the resumed battle with the old one or check that no
 * resume is offered.
 */
#include "battle/resume/rezone_container.h"
#include "battle/run/game_view.h"
#include "board/balls/ball_hub.h"
#include "data/saving/stored_record.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

// A valid run with one entry in each list. The damage cases start from it, so it must itself be
// accepted, or their refusals would prove nothing.
RezoneContainer SmallRun() {
  return {.CanRezone = true,
          .PlayerRezone = {.hp = 70, .playerDamages = {{}}, .Exp = 2, .coin = 9, .curWave = 7},
          .enemyRezones = {{.Type = EnemyDefine::U_2, .Row = 3, .Col = 5, .hp = 4, .hpDefault = 8}},
          .ballRezones = {{BallType::B_0}},
          .powerupRezones = {{PowerupType::P_2, 1}},
          .itemRezones = {{ItemType::Box, 2, 1}}};
}

TEST(SnapshotForm, KeepsItsStoredNamesAndOrder) {
  const std::string json =
      R"({"CanRezone":true,"PlayerRezone":{"hp":70,"playerDamages":[{"Type":0,"Damage":0,)"
      R"("DamageDefault":0,"Position":{"x":0.0,"y":0.0},"NonIgnore":false,"Kill":false}],)"
      R"("Exp":2,"coin":9,"curWave":7,"CurZone":0,"Level":0,"CoutDownSkill":0},)"
      R"("enemyRezones":[{"Type":1,"debuff":7,"isBoss":false,"IdBoss":0,"Row":3,"Col":5,"hp":4,)"
      R"("hpDefault":8}],"ballRezones":[{"Type":0}],"powerupRezones":[{"Type":1,"stack":1}],)"
      R"("itemRezones":[{"Type":1,"idR":2,"IdC":1}]})";
  // The spelling is pinned along with the order. Renaming a field such as `idR` or `CoutDownSkill`
  // would change the form in which stored runs are read.
  EXPECT_EQ(SmallRun().ToJson(), json);
  EXPECT_EQ(RezoneContainer::FromJson(json).value().ToJson(), json);
  std::string older = json;
  // The text searched for is 7 characters long, so the extra `z` lands right behind it. Reading
  // must accept it and writing must leave it out.
  older.insert(older.find(R"("y":0.0)") + 7, R"(,"z":0.0)");
  EXPECT_EQ(RezoneContainer::FromJson(older).value().ToJson(), json) << "an earlier save's form";
  EXPECT_FALSE(RezoneContainer::FromJson(json.substr(0, json.size() / 2)));
  EXPECT_FALSE(RezoneContainer::FromJson("[]"));
}

TEST(SnapshotForm, OneImpossibleValueDiscardsTheWholeRun) {
  using Run = RezoneContainer;
  const std::pair<const char*, void (*)(Run&)> damages[] = {
      {"dead hero", [](Run& run) { run.PlayerRezone.hp = 0; }},
      {"no damage list", [](Run& run) { run.PlayerRezone.playerDamages.clear(); }},
      {"level", [](Run& run) { run.PlayerRezone.Level = -1; }},
      {"wave", [](Run& run) { run.PlayerRezone.curWave = INT_MAX; }},
      {"enemy kind", [](Run& run) { run.enemyRezones[0].Type = EnemyDefine::None; }},
      {"unit as boss", [](Run& run) { run.enemyRezones[0].isBoss = true; }},
      {"block", [](Run& run) { run.enemyRezones[0].IdBoss = 35; }},
      {"row", [](Run& run) { run.enemyRezones[0].Row = 8; }},
      {"column", [](Run& run) { run.enemyRezones[0].Col = -1; }},
      {"enemy HP", [](Run& run) { run.enemyRezones[0].hpDefault = 0; }},
      {"no ball", [](Run& run) { run.ballRezones.clear(); }},
      {"ball kind", [](Run& run) { run.ballRezones[0].Type = BallType::NumberOfTypes; }},
      {"powerup", [](Run& run) { run.powerupRezones[0].Type = PowerupType{-1}; }},
      {"item kind", [](Run& run) { run.itemRezones[0].Type = ItemType{8}; }},
      {"item cell", [](Run& run) { run.itemRezones[0].IdC = 6; }},
  };
  // Each case spoils a fresh copy, so a refusal can come only from its own change.
  for (const auto& [what, damage] : damages) {
    Run run = SmallRun();
    damage(run);
    EXPECT_FALSE(Run::FromJson(run.ToJson())) << what;
  }
}

class Resume : public BattleFixture {
 protected:
  // Used alone where Resume must not be offered, as KillAndResume() would fail at its tap.
  void KillAndLoad() {
    Kill();
    UntilLoaded();
    Wait(1);
  }

  void KillAndResume() {
    KillAndLoad();
    Tap("Resume");
    // A failed ASSERT leaves only this helper. The test that called it is marked as failed but
    // goes on.
    ASSERT_TRUE(ReachTurn());
  }
};

TEST_F(Resume, AKilledRunComesBackAsItWasAndDoesNotHauntTheNext) {
  StartBattle();
  Level().powerupHub->Active(PowerupType::P_1, false);
  player.Play(6);
  const std::string saved = Snapshot().ToJson();
  const int wave = Wave();

  KillAndResume();
  EXPECT_EQ(Wave(), wave);
  Level().loadRezone = false;
  // Compares a snapshot of the resumed battle with the one from before the kill, so whatever the
  // snapshot holds must have been restored.
  Snapshot().SaveData();
  EXPECT_EQ(Snapshot().ToJson(), saved);

  KillAndResume();
  ReturnHome();
  StartBattle();
  // The resumed run was left, so neither its wave nor its coins may pass into the new battle.
  EXPECT_EQ(Wave(), 1);
  EXPECT_EQ(Level().gameView->Control().Coin(), 0);
}

TEST_F(Resume, AKillAfterStayingInThePauseBringsTheRunBack) {
  StartBattle();
  Level().powerupHub->Active(PowerupType::P_2, false);
  player.Play(6);
  ASSERT_EQ(Wave(), 7);
  const int hp = Level().playerView->Model().currentHp;
  // These are copies, because the objects they are read from do not outlast the kill.
  const std::vector<BallType> balls = Level().ballHub->listBall;
  const std::vector<PowerupType> powerups = Level().powerupHub->PowerupOnActive();
  // Asks to go home from the pause and then stays, so the battle is still on when the game is
  // killed.
  TapEach({"Pause", "Home", "Stay"});

  KillAndResume();
  EXPECT_TRUE(Sees("7/40"));
  EXPECT_EQ(Level().playerView->Model().currentHp, hp);
  EXPECT_EQ(Level().ballHub->listBall, balls);
  EXPECT_EQ(Level().powerupHub->PowerupOnActive(), powerups);

  // A lost run is over, so the battle after it must begin at wave 1 and not at 7.
  Manager().SetState(GameState::Lose);
  Until("END OF BATTLE");
  ReturnHome();
  StartBattle();
  EXPECT_TRUE(Sees("1/40"));
}

TEST_F(Resume, AKillAsTheLastWaveEntersStillLetsTheZoneBeWon) {
  // The delays put the kill at the start of the wave's entry and at two later moments.
  for (const float delay : {0.f, 0.3f, 1.2f}) {
    SCOPED_TRACE(delay);
    Switches().ignoreDamagePlayer = true;
    StartBattle();
    SetWave(38);
    ASSERT_TRUE(PlayTurn());
    // The turn above and this shot lead from wave 38 to the fortieth and last, and the kill comes
    // while that wave is entering.
    Shoot();
    UntilStatus(WaveStatus::SpawnUnitAndEnemies);
    Wait(delay);

    KillAndResume();
    Switches().ignoreDamageEnemy = Switches().hackKillEnemy = Switches().hackKillBoss = true;
    PlayToEnd();
    EXPECT_EQ(Manager().State(), GameState::Win);
    // Winning must also drop the stored run, or the finished battle would be offered again.
    KillAndLoad();
    EXPECT_FALSE(CanTap("Resume"));
  }
}

TEST_F(Resume, RefusedDamagedAndDailyRunsAreNotOffered) {
  StartBattle();
  KillAndLoad();
  Tap("GiveUp");
  // A second start shows that giving up removed the run for good, not just for one visit.
  KillAndLoad();
  EXPECT_FALSE(CanTap("Resume"));

  RezoneContainer damaged = SmallRun();
  // The text is still well-formed JSON; only the wave is beyond the 40 of a battle.
  damaged.PlayerRezone.curWave = 42;
  StoreRecord("DataRezone", damaged.ToJson());
  KillAndLoad();
  EXPECT_FALSE(CanTap("Resume"));

  StartBattle({.mode = GameMode::GoldMiner});
  PlayTurn();
  KillAndLoad();
  EXPECT_FALSE(CanTap("Resume"));
}

}  // namespace
}  // namespace vantor
