#include "engine/physics/physics.h"

#include "engine/core/core_fixture.h"
#include "engine/math/random.h"

namespace vantor {
namespace {

class PhysicsTest : public CoreFixture {
 protected:
  static constexpr LayerMask kSolid = MaskOf(0);

  Node& Box(std::string name, Vec2 centre) {
    Node& box = node.AddChild(std::move(name));
    box.SetPosition(centre);
    box.Add<Collider>(Vec2{1.5f, 1.5f});
    return box;
  }
};

TEST_F(PhysicsTest, ARayFindsTheNearestBoxAndSeesChangesAtOnce) {
  Box("around", {0, 0});
  Node& far = Box("far", {0, 6});
  Node& near = Box("near", {0, 3});
  const auto cast = [] { return Physics::Raycast({}, {0.05f, 1}, 20, kSolid); };

  EXPECT_EQ(&cast().collider->GetNode(), &near);
  EXPECT_EQ(cast().normal, Vec2(0, -1));
  EXPECT_NEAR(cast().point.y, 2.25f, 1e-4);
  near.SetLayer(1);
  EXPECT_EQ(&cast().collider->GetNode(), &far);
  far.SetPosition({9, 6});
  EXPECT_FALSE(cast());
  EXPECT_EQ(cast().point, Vec2());
}

TEST_F(PhysicsTest, NoRaySlipsBetweenFlushBoxes) {
  Box("left", {-0.75f, 4.25f});
  Box("right", {0.75f, 4.25f});
  for (float x = -4.4f; x < 4.4f; x += 0.01f) {
    const Vec2 origin{x, -7};
    const RayHit hit = Physics::Raycast(origin, Vec2(0, 3.5f) - origin, 20, kSolid);
    ASSERT_EQ(hit.normal, Vec2(0, -1)) << "from x = " << x;
  }
}

TEST_F(PhysicsTest, ARayThatGrazesAShapeHitsItFromEverySide) {
  Node& ball = node.AddChild("ball");
  ball.SetPosition({0, 0});
  ball.Add<Collider>(1.f);
  Box("box", {0, 0}).SetLayer(1);
  // Aimed past the centre by a little less and a little more than the shape's half width.
  for (float degrees = 0; degrees < 360; degrees += 15) {
    const Vec2 towards = DirectionOf(degrees);
    const Vec2 aside{-towards.y, towards.x};
    const Vec2 start = -6.f * towards;
    for (const auto& [mask, half] : {std::pair{kSolid, 1.f}, std::pair{MaskOf(1), 0.75f}}) {
      const float offset = mask == kSolid ? half : half * (std::abs(aside.x) + std::abs(aside.y));
      EXPECT_TRUE(Physics::Raycast(start + aside * (offset * 0.99f), towards, 20, mask))
          << degrees << " degrees, half " << half;
      EXPECT_FALSE(Physics::Raycast(start + aside * (offset * 1.01f), towards, 20, mask))
          << degrees << " degrees, half " << half;
    }
  }
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnceInTheOrderOfItsWay) {
  Box("second", {0, 6});
  Box("first", {0, 3});
  Box("beside", {1, 4});
  Node& ball = node.AddChild("ball");
  ball.Add<Trigger>(0.2f, kSolid).entered.Connect(owner, [this](Collider& other) {
    diary.push_back(other.GetNode().Name());
  });
  Step();

  ball.SetPosition({0, 6});
  Step(2);
  EXPECT_EQ(Notes(), "first second");
  ball.SetPosition({0, 0});
  Step();
  EXPECT_EQ(Notes(), "first");
}

TEST_F(PhysicsTest, ATriggerMovesOnWhileNothingIsOnItsLayersAndEntersAgainAfter) {
  Node& box = Box("box", {0, 3});
  Node& ball = node.AddChild("ball");
  ball.SetPosition({0, -3});
  ball.Add<Trigger>(0.2f, kSolid).entered.Connect(owner, [this](Collider& other) {
    diary.push_back(other.GetNode().Name());
  });
  Step();

  // Flown past while off the ball's layers, the box is not entered once it is back on them.
  box.SetLayer(1);
  ball.SetPosition({0, 6});
  Step();
  box.SetLayer(0);
  Step();
  EXPECT_EQ(Notes(), "");
  ball.SetPosition({0, 3});
  Step(2);
  EXPECT_EQ(Notes(), "box");
  // Still touching it, but it was gone from the ball's layers for a frame.
  box.SetLayer(1);
  Step();
  box.SetLayer(0);
  Step();
  EXPECT_EQ(Notes(), "box");
}

TEST_F(PhysicsTest, ATriggerSeesALayerThatAnEarlierEntryFilledInTheSameFrame) {
  constexpr LayerMask kHidden = MaskOf(1);
  Box("wall", {0, 3});
  Node& ghost = Box("ghost", {5, 3});
  ghost.SetLayer(2);
  Node& ball = node.AddChild("ball");
  ball.Add<Trigger>(0.2f, kSolid).entered.Connect(owner, [&](Collider&) { ghost.SetLayer(1); });
  Node& seeker = node.AddChild("seeker");
  seeker.SetPosition({5, 0});
  seeker.Add<Trigger>(0.2f, kHidden).entered.Connect(owner, [this](Collider& other) {
    diary.push_back(other.GetNode().Name());
  });
  Step();

  ball.SetPosition({0, 6});
  seeker.SetPosition({5, 6});
  Step();
  EXPECT_EQ(Notes(), "ghost");
}

TEST_F(PhysicsTest, TriggersSwitchedOffOrOnAgainByAnEntryAreSweptAsTheyNowStand) {
  Box("box", {0, 3});
  std::vector<Node*> balls;
  for (const char* name : {"first", "second", "third", "fourth"}) {
    Node& ball = node.AddChild(name);
    ball.Add<Trigger>(0.2f, kSolid).entered.Connect(owner, [this, &ball](Collider&) {
      diary.push_back(ball.Name());
    });
    balls.push_back(&ball);
  }
  // The first to enter switches the second off, and the third off and on again, which starts it
  // afresh where it is; the fourth comes after them in the list, and is swept as ever.
  balls[0]->Get<Trigger>()->entered.Connect(owner, [&, once = true](Collider&) mutable {
    if (!std::exchange(once, false)) return;
    balls[1]->SetActive(false);
    balls[2]->SetActive(false);
    balls[2]->SetActive(true);
  });
  Step();

  for (Node* ball : balls) ball->SetPosition({0, 6});
  Step();
  EXPECT_EQ(Notes(), "first fourth");
  // The third is now last but for the second, which starts afresh too.
  for (Node* ball : balls) ball->SetPosition({0, 0});
  balls[1]->SetActive(true);
  Step();
  EXPECT_EQ(Notes(), "first fourth third");
}

TEST_F(PhysicsTest, TriggersAreSweptInTheOrderEnabledHoweverManyComeAndGo) {
  // Still triggers over a box that comes and goes: each time it comes, every trigger that is on
  // enters it, in the order in which they were switched on.
  Node& box = Box("box", {0, 0});
  std::vector<Node*> balls;
  for (int number = 0; number < 40; ++number) {
    Node& ball = node.AddChild(std::to_string(number));
    ball.SetPosition({static_cast<float>(number % 5) * 0.1f, 0});
    ball.Add<Trigger>(0.2f, kSolid).entered.Connect(owner, [this, &ball](Collider&) {
      diary.push_back(ball.Name());
    });
    balls.push_back(&ball);
  }
  std::vector<std::string> enabled;
  for (const Node* ball : balls) enabled.push_back(ball->Name());

  Random random(7);
  for (int frame = 0; frame < 300; ++frame) {
    for (int change = random.Range(0, 12); change > 0; --change) {
      Node& ball = *random.Pick(balls);
      ball.SetActive(!ball.IsActiveSelf());
      std::erase(enabled, ball.Name());
      if (ball.IsActiveSelf()) enabled.push_back(ball.Name());
    }
    box.SetActive(frame % 2 == 0);
    Step();
    ASSERT_EQ(Notes(), frame % 2 == 0 ? fmt::format("{}", fmt::join(enabled, " ")) : "")
        << "frame " << frame;
  }
}

}  // namespace
}  // namespace vantor
