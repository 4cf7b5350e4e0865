/*
 * Flies balls through awkward layouts and checks that they bounce, come home and end the turn. The
 * leak tests run at 30, 60 and 144 frames a second, since the length of a step decides how far a
 * ball moves between two checks; the others run at the fixture's own rate. Single throws bypass
 * the volley and leave the turn with the player, while Shoot and PlayTurn go through launching,
 * landing and the hero's walk.
 */
#include "board/aim/input_manager.h"
#include "board/board_fixture.h"
#include "engine/render/screen.h"

namespace vantor {
namespace {

using enum BallType;

class FlightAtRate : public BoardFixture, public testing::WithParamInterface<int> {
 protected:
  // The rate is set in the constructor because SetUp, which starts the battle, runs after it.
  FlightAtRate() { options.fps = GetParam(); }

  /// Steps until the balls are home, and fails if one is ever inside a wall, a stone or an enemy.
  void WatchBalls() {
    // Solid boxes are shrunk by this much, so a ball that touches a face is not taken for one
    // inside it.
    constexpr float kSlack = 0.001f;
    const auto isSolid = [](Vec2 point) {
      // The side walls and the top are solid. The bottom is left out, as balls go home that way.
      if (std::abs(point.x) > kBoardBounds.max.x || point.y > kBoardBounds.max.y) return true;
      return std::ranges::any_of(Board().listNote, [&](const Ref<GirdNote>& cell) {
        return (cell->hasStone || cell->enemy) &&
               Rect::Around(cell->Position(), kUnitBox - kSlack).Contains(point);
      });
    };
    // WaitFor calls this on each step, so the positions are checked all through the flight and not
    // just at its end.
    const auto home = [&] {
      for (const Ref<Node>& ball : Launcher().GetNode().Children()) {
        const Vec2 at = ball->Position();
        if (isSolid(at)) Fail(fmt::format("a ball has leaked to {}, {}", at.x, at.y));
      }
      return !Launcher().HasBall();
    };
    EXPECT_TRUE(WaitFor(home, 180)) << "a ball never came home";
  }
};

TEST_P(FlightAtRate, NoBallLeaksAndEveryBallComesHome) {
  // Flush faces, corners that only touch, and pockets against the walls.
  Clear("000000 000000 010010 001000 100001 010100");
  for (const auto& [row, col] : {std::pair{1, 0}, {1, 1}, {1, 4}, {3, 3}, {4, 4}, {6, 2}}) {
    Put(row, col);
  }
  for (float x : {0.f, -4.48f, 4.47f, 1.5f}) {
    // Headings from -80 to 80 in steps of 5 are 33 balls; with the four aimed at corners, 37 are
    // in the air together from each starting point.
    for (float heading = -80; heading <= 80; heading += 5) Throw(B_0, {x, kHeroStart.y}, heading);
    for (Vec2 corner : {kBoardBounds.max, Vec2{-1.5f, 2}, Vec2{-3, -1}, Vec2{4.5f, -1}}) {
      Throw(B_0, {x, kHeroStart.y}, HeadingOf(corner - Vec2{x, kHeroStart.y}));
    }
    WatchBalls();
  }
}

TEST_P(FlightAtRate, AOneBallShotAtTheLastRowStillEndsTheTurn) {
  Put(7, 2);
  Put(7, 3);
  const int wave = Wave();
  // The hero stands at x = 0, on the seam between columns 2 and 3, so the ball meets both enemies
  // at once. It must count as a single hit.
  ASSERT_TRUE(PlayTurn(0));
  EXPECT_EQ(Wave(), wave + 1);
  EXPECT_THAT(Amounts(), testing::ElementsAre(Base(B_0)));
}

INSTANTIATE_TEST_SUITE_P(Fps, FlightAtRate, testing::Values(30, 60, 144));

using Flight = BoardFixture;

TEST_F(Flight, ABallShutInAmongStonesIsRecalled) {
  Clear("000000 000000 001000 010100 001000");
  Throw(B_0, CellCentre(3, 2), 33);
  // The stones close off all four sides of row 3, column 2. The recall comes after 29 seconds of
  // flight and before 49.
  EXPECT_FALSE(UntilBallsHome(29));
  EXPECT_TRUE(UntilBallsHome(20));
}

TEST_F(Flight, ABallThatRattlesOnOneEnemyEarnsSparesAndIsRecalled) {
  Clear("000000 000000 001000 010100");
  // This enemy takes the place of the fourth stone. Its HP is far beyond what the ball can take
  // off, so the pocket stays shut.
  const Enemy& enemy = Put(4, 2);
  Throw(B_0, CellCentre(3, 2), 33);
  // More than the one thrown ball in the hub means that spares have been added.
  EXPECT_TRUE(WaitFor([] { return Launcher().GetNode().ChildCount() > 1; }, 90));
  EXPECT_TRUE(UntilBallsHome(180));
  EXPECT_FALSE(enemy.Died());
}

TEST_F(Flight, ABallOutsideTheWallsFliesToTheHero) {
  Throw(B_0, {20, 0}, -90);
  EXPECT_TRUE(UntilBallsHome(3));
}

TEST_F(Flight, AVolleyLeavesInKindOrderAndTheHeroWalksToTheFirstLanding) {
  Launcher().listBall = {B_0, B_3, B_0, B_20};
  Shoot(30);
  for (const char* left : {"X4", "X3", "X2", "X1"}) Until(left);
  ASSERT_EQ(Launcher().GetNode().ChildCount(), 4);
  // After X1 the counter disappears; it must not show X0.
  EXPECT_TRUE(WaitFor([this] { return !Sees("X1") && !Sees("X0"); }, 0.2f));
  std::vector<BallType> kinds;
  for (const Ref<Node>& ball : Launcher().GetNode().Children()) {
    kinds.push_back(ball->Get<Ball>()->type);
  }
  // B_20 was third to none in the list but last in it, and it leaves first, with the two B_0 balls
  // at the end.
  EXPECT_THAT(kinds, testing::ElementsAre(B_20, B_3, B_0, B_0));
  ASSERT_TRUE(WaitFor([] { return Level().playerView->Position().x != 0; }));
  const float underWay = Level().playerView->Position().x;
  Wait(0.1f);
  // The walk is sampled once it is under way: 1.3 units in a tenth of a second is a speed of about
  // 13.
  EXPECT_NEAR(Level().playerView->Position().x - underWay, 1.3f, 0.25f);
  UntilStatus(WaveStatus::ClaimItem);
  EXPECT_FLOAT_EQ(Level().playerView->Position().x, Launcher().PosRecycle().x);
  EXPECT_NEAR(Launcher().PosRecycle().x, 2.4f, 0.4f);
}

TEST_F(Flight, PauseHoldsTheBallsAndTheLaunches) {
  // Nine more make ten balls, so with three launched at the pause there are seven still to hold
  // back.
  Launcher().AddBall(B_0, 9);
  Shoot(20);
  ASSERT_TRUE(WaitFor([] { return Launcher().GetNode().ChildCount() == 3; }));
  Manager().SetState(GameState::Pause);
  const Vec2 held = Launcher().GetNode().Child(0).Position();
  Wait(1);
  // An unchanged count shows that launches wait, and an unchanged position that flights do.
  EXPECT_EQ(Launcher().GetNode().ChildCount(), 3);
  EXPECT_EQ(Launcher().GetNode().Child(0).Position(), held);
  Manager().SetState(GameState::Resume);
  EXPECT_TRUE(ReachTurn());
}

TEST_F(Flight, OnlyADragThatEndsOverTheBoardShoots) {
  const auto fired = [this] { return WaitFor([] { return Launcher().HasBall(); }, 1); };
  // Both drags and taps begin at this point, so what differs between the cases is where they end.
  const Vec2 board = WorldToScreen({1, 0});
  Tap(board);
  EXPECT_FALSE(fired());
  Drag(board, WorldToScreen({-4, -8.4f}));
  EXPECT_FALSE(fired());
  const Node* pause = Scene::Current().Root().Find("Pause");
  Drag(board, WorldToScreen(pause->WorldRect().Centre()));
  EXPECT_FALSE(fired());

  // Below the flattest fair shot, the aim holds at that shot.
  Drag(board, WorldToScreen({-4, -7}));
  ASSERT_TRUE(fired());
  EXPECT_NEAR(Launcher().GetNode().Child(0).Get<Ball>()->Heading(), 80, 0.1f);
}

}  // namespace
}  // namespace vantor
