/*
 * Plays battles from the start to a win, a loss or an early exit, and checks waves, screens,
 * coins, season points and unlocked zones. The tests act through the base fixture's turn helpers,
 * while WarningWatch sits in the level as a component and takes notes on its own updates, so it
 * has to be added before the turns it is to record. Several tests finish with ReturnHome and then
 * ExpectFreshBattle, in that order: the second battle runs in the same process and shows whether
 * the first left any state in it.
 */
#include <set>

#include "battle/run/game_view.h"
#include "battle/screens/pause/ui_pause.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "playtest/sight.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

/// Notes the waves at which the boss warning is on the screen, and when each boss first stands.
class WarningWatch final : public Component {
 public:
  std::set<int> waves;
  std::map<int, EnemyDefine> bosses;

  void Update() override {
    if (const Enemy* boss = Level().enemyHub->Boss()) {
      // Update runs again and again during one wave, and emplace keeps the entry that is already
      // there, so a wave holds the first boss type seen in it. A boss that lived on into the next
      // wave would add a second entry.
      bosses.emplace(Level().waveView->Model().wave, boss->Type());
    }
    const std::vector<std::string> texts = VisibleTexts();
    if (std::ranges::find(texts, "A BOSS IS COMING") == texts.end()) return;
    waves.insert(Level().waveView->Model().wave);
  }
};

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
    // The reset values alone would not show that the turn loop still runs, so one turn is played
    // through. The caller is left in a battle at wave 2.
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

TEST_F(WholeBattle, AFortyWaveZoneWarnsOfBothBossesAndItsWinOpensTheNext) {
  MakeHeroMighty();
  StartBattle({.zone = 2});
  EXPECT_TRUE(Sees("1/40"));
  EXPECT_EQ(Level().ballHub->GetBall(), 1);
  // The component belongs to the level's node, so its notes are read below while this battle still
  // stands.
  const WarningWatch& watch = Level().GetNode().Add<WarningWatch>();
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  const auto playTo = [&](int last) {
    // The body is empty because the condition plays the turn. The loop ends at the wave asked for,
    // or as soon as a turn cannot be completed.
    while (Wave() < last && PlayTurn()) {
    }
  };
  // Two stretches are enough: waves 17 to 21 take in the warning at 19 and the boss at 20, and 37
  // to the end take in 39 and 40.
  SetWave(17);
  playTo(21);
  SetWave(37);
  playTo(40);
  PlayToEnd();

  // A warning belongs to the wave before its boss. Equality with the whole set also rules out a
  // warning at any other wave that was played.
  EXPECT_EQ(watch.waves, (std::set{19, 39}));
  EXPECT_EQ(watch.bosses, (std::map<int, EnemyDefine>{{20, zone.BossCenter}, {40, zone.BossEnd}}));
  ASSERT_EQ(Manager().State(), GameState::Win);
  // The level-up screen need not appear, so its absence for one second is accepted and the result
  // screen is awaited directly.
  if (WaitFor([this] { return Sees("LEVEL UP!"); }, 1)) {
    // A new account level is celebrated first.
    Until("TAP TO CONTINUE");
    Wait(0.5f);
    Tap("Continue");
  }
  Until("CONGRATULATION!");
  EXPECT_TRUE(Sees("40/40"));
  // 200 points at wave 40 and the 60 points for the loss at wave 12 below both come to five a
  // wave.
  EXPECT_EQ(DataDynamic::SeasonPassData().CurrentPoint, 200);
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 3);
}

TEST_F(WholeBattle, ALossAtWaveTwelveShowsItAndPaysTheRun) {
  StartBattle({.zone = 2});
  // The turn played from wave 11 brings the battle to wave 12, the one the result screen has to
  // show.
  SetWave(11);
  ASSERT_TRUE(PlayTurn());
  // Stored coins and those carried in the run are added up before the hero falls. The payout may
  // bring more, hence the check for at least this sum.
  const int coins = DataDynamic::StoreData().Coin + Level().gameView->Control().Coin();
  // The HP is written directly, without a hit, so the loss shows only when the next turn is
  // played.
  Level().playerView->Model().currentHp = 0;
  EXPECT_FALSE(PlayTurn()) << "the revive is declined";
  Until("END OF BATTLE");
  EXPECT_TRUE(Sees("12/40"));
  EXPECT_EQ(DataDynamic::SeasonPassData().CurrentPoint, 60);
  EXPECT_GE(DataDynamic::StoreData().Coin, coins);
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 2);
}

TEST_F(WholeBattle, GoldMinerEndsWithItsBoardAndLeavesTheCampaignAlone) {
  MakeHeroMighty();
  StartBattle({.zone = 16, .mode = GameMode::GoldMiner});
  EXPECT_EQ(Level().ballHub->GetBall(), 20);
  EXPECT_EQ(Level().enemyHub->AllEnemy().size(), 18u);
  EXPECT_EQ(Wave(), 29);
  PlayToEnd();
  EXPECT_EQ(Manager().State(), GameState::Win);
  // The zone was won, yet the unlocked zone stays 16, whereas a campaign win in zone 2 moves it on
  // to 3.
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
  // The callback adds to this by reference, so it has to stay in scope for as long as screens are
  // pushed.
  int pickers = 0;
  Ui().pushed.Connect(listener, [&](UiBaseView& screen) {
    // The comparison counts as 1 for the piece picker's own view and 0 for another screen.
    pickers += Screens().uiPowerupModePiece.View() == &screen;
  });
  PlayToEnd();
  EXPECT_EQ(Manager().State(), GameState::Win);
  EXPECT_EQ(pickers, 2);
  ReturnHome();
  ExpectFreshBattle();
}

TEST_F(WholeBattle, TheWaitForTheSecondPieceTrialPickerCannotBePausedOrShot) {
  MakeHeroMighty();
  EnterBattle({.zone = 5, .mode = GameMode::Piecetrial});
  bool waited = false;
  // Shoots turn after turn until the first boss has fallen and a picker is pending. If the battle
  // ends first, ReachTurn fails, the loop stops and the assertion below reports it.
  while (!waited && ReachTurn()) {
    Shoot(ChooseHeading());
    waited = WaitFor(
        [] { return Level().IsPickerPending() && Level().enemyHub->B1ModePieceDeath(); }, 20);
  }
  ASSERT_TRUE(waited) << "the first boss never fell";
  // The turn comes round before the picker does.
  WaitFor([] { return Level().waveView->Status() == WaveStatus::UnlockControl; }, 1.4f);
  // If the picker were already up, the refusals below would say nothing about the wait, so it must
  // still be pending here.
  ASSERT_TRUE(Level().IsPickerPending());
  Back();
  Wait(0.1f);
  EXPECT_FALSE(Screens().uiPause.View()->IsShown());
  EXPECT_FALSE(InputManager::Instance()->CanAim());
  // The refused pause must not hold up the picker either; it still opens, with nothing selected.
  Until("SELECTED:0/3");
}

// Each stay is longer, so that together they leave during the boss's warning, the volley, the
// enemies' phases and the boss's entry.
TEST_F(WholeBattle, LeavingAtAnyMomentLeavesNothingBehind) {
  // Stays of 0 to about 11.9 seconds make 18 passes. The nine below 6 shoot from wave 19 and the
  // other nine from wave 18.
  for (float stay = 0; stay < 12; stay += 0.7f) {
    SCOPED_TRACE(stay);
    StartBattle();
    // The power and the ten extra balls would show up in ExpectFreshBattle, which wants no active
    // powers and a single ball.
    Level().powerupHub->Active(PowerupType::P_1, false);
    Level().ballHub->AddBall(BallType::B_1, 10);
    SetWave(stay < 6 ? 19 : 18);
    Shoot(ChooseHeading());
    Wait(stay);
    ReturnHome();
    // Half a second lets callbacks that outlived the battle fire before the state is read.
    Wait(0.5f);
    EXPECT_EQ(Manager().State(), GameState::None);
    EXPECT_EQ(Level().waveView->Status(), WaveStatus::None);
    ExpectFreshBattle();
    // The fresh battle is left too, so that the next pass again starts from home.
    ReturnHome();
  }
}

}  // namespace
}  // namespace vantor
