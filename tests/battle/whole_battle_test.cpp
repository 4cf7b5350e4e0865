#include "battle/run/game_view.h"
#include "board/balls/ball_hub.h"
#include "board/items/item_hub.h"
#include "enemies/enemy_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

class WholeBattle : public BattleFixture {
 protected:
  /// The first turn of a Normal battle, with nothing of an earlier one in it.
  void ExpectFreshBattle() {
    StartBattle();
    LevelManager& level = Level();
    EXPECT_EQ(Wave(), 1);
    EXPECT_EQ(level.ballHub->GetBall(), 1);
    EXPECT_FALSE(level.ballHub->HasBall());
    EXPECT_FALSE(level.itemHub->HasItem());
    EXPECT_EQ(level.enemyHub->Boss(), nullptr);
    EXPECT_EQ(level.enemyHub->TfBullet().ChildCount(), 0);
    EXPECT_TRUE(level.powerupHub->PowerupOnActive().empty());
    EXPECT_EQ(level.gameView->Control().Coin(), 0);
    EXPECT_EQ(level.gameView->GetTotalEXP(), 0);
    EXPECT_TRUE(level.playerView->Model().IsFullHP());
    EXPECT_TRUE(PlayTurn());
    EXPECT_EQ(Wave(), 2);
  }

  static void MakeHeroMighty() {
    Switches().ignoreDamageEnemy = Switches().hackKillEnemy = Switches().hackKillBoss = true;
  }
};

TEST_F(WholeBattle, ANewPlayerWinsTheFirstZone) {
  StartBattle({.zone = 1});
  PlayToEnd();
  EXPECT_EQ(Manager().State(), GameState::Win);
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 2);
  ReturnHome();
  ExpectFreshBattle();
}

TEST_F(WholeBattle, GoldMinerEndsWithItsBoardAndLeavesTheCampaignAlone) {
  MakeHeroMighty();
  StartBattle({.zone = 16, .mode = GameMode::GoldMiner});
  EXPECT_EQ(Level().ballHub->GetBall(), 20);
  EXPECT_EQ(Level().enemyHub->AllEnemy().size(), 18u);
  EXPECT_EQ(Wave(), 29);
  PlayToEnd();
  EXPECT_EQ(Manager().State(), GameState::Win);
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 16);
  EXPECT_EQ(DataDynamic::ZoneData().WaveReached, 0);
  ReturnHome();
  ExpectFreshBattle();
}

TEST_F(WholeBattle, PieceTrialOffersOnePickerForEachOfItsTwoBosses) {
  MakeHeroMighty();
  EnterBattle({.zone = 5, .mode = GameMode::Piecetrial});
  EXPECT_EQ(Level().ballHub->GetBall(), 20);
  EXPECT_EQ(Wave(), 19);
  Object listener;
  int pickers = 0;
  Ui().pushed.Connect(listener, [&](UiBaseView& screen) {
    pickers += Screens().uiPowerupModePiece.View() == &screen;
  });
  PlayToEnd();
  EXPECT_EQ(Manager().State(), GameState::Win);
  EXPECT_EQ(pickers, 2);
  ReturnHome();
  ExpectFreshBattle();
}

// Each stay is longer, so that together they leave during the boss's warning, the volley, the
// enemies' phases and the boss's entry.
TEST_F(WholeBattle, LeavingAtAnyMomentLeavesNothingBehind) {
  for (float stay = 0; stay < 12; stay += 0.7f) {
    SCOPED_TRACE(stay);
    StartBattle();
    Level().powerupHub->Active(PowerupType::P_1, false);
    Level().ballHub->AddBall(BallType::B_1, 10);
    SetWave(stay < 6 ? 19 : 18);
    Shoot(ChooseHeading());
    Wait(stay);
    ReturnHome();
    Wait(0.5f);
    EXPECT_EQ(Manager().State(), GameState::None);
    EXPECT_EQ(Level().waveView->Status(), WaveStatus::None);
    ExpectFreshBattle();
    ReturnHome();
  }
}

}  // namespace
}  // namespace vantor
