/*
 * Works the developer panel by touch and checks who can open it, how its floating button behaves,
 * what its pages change and how it pauses a battle. The tests go through Use and Enter, which find
 * widgets by name, and read the effects where the game keeps them: the data records, the switches,
 * the device's counters and the ball and powerup hubs. Where saving matters, the game is started
 * again and the records are read after loading.
 */
#include "devtools/tool_hack.h"

#include "devtools/drag_button.h"
#include "devtools/hack_inventory.h"
#include "devtools/run_read_outs.h"
#include "devtools/test_mode_controller.h"
#include "engine/ui/image.h"

#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "data/tables/zone_data.h"
#include "engine/render/line.h"
#include "platform/device.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

// Where the floating button starts. Drags and presses begin here, so the point has to lie on the
// button.
constexpr Vec2 kFloatingButton{1034, 838};

class DeveloperPanel : public BattleFixture {
 protected:
  // Set in the constructor, so that it already holds when SetUp runs.
  DeveloperPanel() { options.game.developer = true; }

  void SetUp() override {
    BattleFixture::SetUp();
    CloseStartUpPopups();
  }

  void CloseStartUpPopups() {
    // The first second lets the popups appear, and the wait after each pop catches one that opens
    // when another closes. The bottom screen of the stack stays.
    for (Wait(1); Ui().UiStack().size() > 1; Wait(1)) Ui().Pop();
  }

  /// Leaves time for the button to accept another tap.
  void Use(std::string_view widget) {
    Tap(widget);
    Wait(0.4f);
  }

  // Relies on the naming of the widgets: the button is the verb followed by the field, so
  // "Stamina", "-10" and "Add" end with a tap on "Add Stamina".
  void Enter(const std::string& field, const std::string& text, const std::string& verb = "Set") {
    Tap(field);
    Type(text);
    Use(verb + " " + field);
  }

  static const Image& FloatingButton() {
    return *Screens().GetNode().GetInChildren<DragButton>()->GetNode().Get<Image>();
  }

  // The cast to a reference throws on another kind of device, so a test cannot read the wrong
  // object.
  static DesktopDevice& ThisDevice() {
    return dynamic_cast<DesktopDevice&>(*Engine::Current().GetPlatform().device);
  }

  // Whether the DEV button shows is settled anew when focus returns, so tests call this after
  // changing the device list or hiding the button.
  void LoseFocus() {
    Engine::Current().SetFocused(false);
    Engine::Current().SetFocused(true);
    Step();
  }
};

TEST_F(DeveloperPanel, IsOnlyForDeveloperBuildsAndListedDevices) {
  // SetUp has already started a developer build, so the option is changed and the game started
  // again for it to count.
  options.game.developer = false;
  Restart();
  UntilLoaded();
  CloseStartUpPopups();
  LoseFocus();
  EXPECT_FALSE(CanTap("Developer"));
  EXPECT_FALSE(CanTap("DEV"));

  Switches().IdTest = {ThisDevice().Identifier()};
  LoseFocus();
  EXPECT_TRUE(CanTap("DEV"));
}

TEST_F(DeveloperPanel, FloatingButtonHidesOnlyOnTheBottomEdgeAndComesBack) {
  // Dropped at y 1860 the button stays, and at 1890 it hides, so the edge lies between the two. A
  // drag must not open the panel as a tap would.
  Drag(kFloatingButton, {540, 1860});
  EXPECT_TRUE(CanTap("DEV"));
  EXPECT_FALSE(Screens().toolHack->IsShown());
  Drag({540, 1860}, {300, 1890});
  EXPECT_FALSE(CanTap("DEV"));
  LoseFocus();
  // The button is back at its starting point, not where it was dropped.
  Tap(kFloatingButton);
  EXPECT_TRUE(Screens().toolHack->IsShown());
}

TEST_F(DeveloperPanel, FloatingButtonTurnsRedOverTheBottomEdge) {
  Press(kFloatingButton);
  MoveTo({540, 1890}, 0.3f);
  EXPECT_EQ(FloatingButton().Tint(), Colour::Hex(0xff0000));
  MoveTo({540, 1860}, 0.2f);
  EXPECT_EQ(FloatingButton().Tint(), kWhite);
  Release();
  Step();
  EXPECT_TRUE(CanTap("DEV"));
}

TEST_F(DeveloperPanel, PagesSwipeAndTheirButtonsReachTheGame) {
  Use("Developer");
  const int videos = ThisDevice().Used().videoAds;
  Use("Show Video ad");
  EXPECT_EQ(ThisDevice().Used().videoAds, videos + 1);
  // Add works on the present amount and takes a sign: 30 - 10 = 20, then 20 + 25 = 45, which may
  // pass the usual 30.
  Enter("Stamina", "-10", "Add");
  EXPECT_EQ(DataDynamic::StaminaData().Quantity, 20);
  EXPECT_NE(DataDynamic::StaminaData().TimeToRecovery, 0) << "recovery starts as after a run";
  Enter("Stamina", "25", "Add");
  EXPECT_EQ(DataDynamic::StaminaData().Quantity, 45);

  Drag({700, 1000}, {150, 1000}, 0.2f);
  Wait(1);
  EXPECT_TRUE(CanTap("Set Coins"));
  EXPECT_FALSE(CanTap("Add Stamina"));
  Enter("Coins", "777");
  EXPECT_EQ(DataDynamic::StoreData().Coin, 777);
  Use("Unlock Hero H2");
  EXPECT_TRUE(DataDynamic::HeroesData().CheckUnlock(HeroType::H2));
  // Pieces are added after the unlocking, so that the reset has both to take away.
  DataDynamic::HeroesData().AddPieceHero(HeroType::H2, 7);
  Use("Reset Hero H2");
  EXPECT_FALSE(DataDynamic::HeroesData().CheckUnlock(HeroType::H2));
  EXPECT_EQ(DataDynamic::HeroesData().GetHeroPieces(HeroType::H2), 0);

  Use("Every ball");
  Use("B_6 " + DataConstants::BallData().GetBall(BallType::B_6).Name);
  Use("Set Every ball");
  const auto& inventory = *Screens().toolHack->GetNode().GetInChildren<HackIneventory>();
  EXPECT_TRUE(inventory.Tb(6));
  EXPECT_FALSE(inventory.Tb(5) || inventory.T(6));
  EXPECT_TRUE(inventory.T(1));
  Drag({150, 1000}, {700, 1000}, 0.2f);
  Wait(1);
  EXPECT_TRUE(CanTap("Add Stamina"));
  Use("Close");

  // With these switches the battle takes its balls from the panel's choice: three of them, and B_6
  // set for every ball.
  Switches().hack = true;
  Switches().totalEnemy = 1;
  Switches().totalBall = 3;
  StartBattle();
  EXPECT_EQ(Level().ballHub->listBall, std::vector<BallType>(3, BallType::B_6));
}

TEST_F(DeveloperPanel, TakesSoundNumbersOnlyAndLeavesASaveThatLoads) {
  Use("Developer");
  Enter("Zone", "7");
  const std::string beyond = std::to_string(DataConstants::ZoneData().ZoneLimit() + 1);
  // Each of these has to leave the zone at 7, which is checked after the reload. 4294967299 is
  // 2^32 + 3 and would pass as zone 3 if it were cut to 32 bits. The list needs entries of one
  // type, hence c_str().
  for (const std::string bad : {"0", "-1", "3x", "4294967299", beyond.c_str()}) Enter("Zone", bad);
  Enter("Level", "12");
  Enter("Level", "0");
  Enter("Wave", "-1");
  EXPECT_EQ(DataDynamic::ZoneData().Wave, 0);

  Use("Inventory");
  Enter("Gems", "4321");
  Use("Kind");
  Use("B_3 " + DataConstants::BallData().GetBall(BallType::B_3).Name);
  Enter("Pieces", "9");
  Enter("Pieces", "-2");
  Use("Close");
  // Closing the panel at home must not set a battle going.
  EXPECT_EQ(Manager().State(), GameState::None);

  Restart();
  UntilLoaded();
  EXPECT_EQ(DataDynamic::ZoneData().Zone, 7);
  EXPECT_EQ(DataDynamic::PlayerData().Level, 12);
  EXPECT_EQ(DataDynamic::StoreData().Gem, 4321);
  EXPECT_EQ(DataDynamic::BallData().GetProgess(BallType::B_3), 9);

  CloseStartUpPopups();
  Use("Developer");
  Use("Reset All progress");
  Use("Close");
  Kill();
  UntilLoaded();
  EXPECT_EQ(DataDynamic::ZoneData().ZoneUnlocked, 1);
  EXPECT_EQ(DataDynamic::BallData().BallEquip(), kStartingBallSet);
}

TEST_F(DeveloperPanel, AtHomeMasksTheIdentifierAndAddsNothingToARun) {
  Use("Developer");
  // The screen shows the identifier masked, while Copy hands over the whole of it.
  EXPECT_FALSE(Sees(ThisDevice().Identifier()));
  Use("Copy");
  EXPECT_EQ(ThisDevice().Used().lastCopied, ThisDevice().Identifier());

  // There is no run at home, so the add buttons can be pressed but must leave both hubs as they
  // were.
  Use("Add powerup");
  Use("P_2");
  Use("Add ball");
  Use("B_3");
  EXPECT_TRUE(Level().powerupHub->PowerupOnActive().empty());
  EXPECT_EQ(Level().ballHub->GetBallQuantity(BallType::B_3), 0);
  Use("Hero stats");
  EXPECT_FALSE(Sees("CurrentHp"));
}

TEST_F(DeveloperPanel, PausesABattleAndEditsIt) {
  StartBattle();
  // Two balls of one kind, so that the damage page has to number them by their place in the list;
  // the B_3 added later becomes the third.
  Level().ballHub->listBall.assign(2, BallType::B_0);
  Use("DEV");
  Use("One hit kills a boss");
  EXPECT_TRUE(Switches().hackKillBoss);
  Use("Add powerup");
  Use("P_2");
  Use("Hero stats");
  EXPECT_TRUE(Sees("P2: "));
  EXPECT_EQ(PlayerInfoTool::DescribePowerup(PowerupType::P_3), "P.3: not active");
  Use("Add ball");
  // Tap and not Use, whose 0.4 s of waiting would eat into the short delay before the battle
  // resumes.
  Tap("B_3");

  // Opened again at once, it calls the resume off.
  Use("DEV");
  Use("Ball damage");
  EXPECT_EQ(Manager().State(), GameState::Pause);
  for (const char* line : {"b0 (1) Fist Dmg: ", "b0 (2) Dmg: ", "b3 (3) Last Dmg: "}) {
    EXPECT_TRUE(Sees(line)) << line;
  }
  // Changes the list while the panel is open. Going to another page and back makes the damage page
  // read it again, and the second B_0 is gone.
  Level().ballHub->SetBall();
  Use("Cheats");
  Use("Ball damage");
  EXPECT_FALSE(Sees("b0 (2)"));

  Use("Close");
  // Use has waited 0.4 s since the tap and the battle is still paused; 0.2 s later it runs. The
  // resume therefore comes between the two.
  EXPECT_EQ(Manager().State(), GameState::Pause);
  Wait(0.2f);
  EXPECT_EQ(Manager().State(), GameState::Playing);
}

TEST_F(DeveloperPanel, TheTestModeControllerHidesItsStandInAtCreation) {
  Node& screen = Screens().GetNode().AddChild("Screen");
  Node& standIn = screen.AddChild("StandIn");
  screen.Add<TestModeController>(&standIn);
  EXPECT_FALSE(standIn.IsActiveSelf());
  screen.Add<TestModeController>();
  screen.Destroy();
}

TEST_F(DeveloperPanel, RaysAreDrawnOnlyWithTheirSwitch) {
  const auto raysInFlight = [this] {
    Shoot(40);
    WaitFor([] { return Level().ballHub->HasBall(); });
    // A line can exist without points, so only those with something to draw are counted.
    return std::ranges::count_if(Level().ballHub->GetNode().GetAllInChildren<Line>(),
                                 [](const Line* line) { return !line->Points().empty(); });
  };
  StartBattle();
  EXPECT_EQ(raysInFlight(), 0);
  // The first shot has to be over before the hero can shoot again.
  ASSERT_TRUE(ReachTurn());
  Switches().drawRay = true;
  EXPECT_EQ(raysInFlight(), 4);
}

}  // namespace
}  // namespace vantor
