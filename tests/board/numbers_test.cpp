#include "board/board_fixture.h"
#include "board/damage/damage_color.h"
#include "board/damage/damage_hub.h"
#include "engine/text/label.h"

namespace vantor {
namespace {

/// The floating numbers of hits, as the player sees them.
class Numbers : public BoardFixture {
 protected:
  /// A hit on a fresh enemy, and the number it shows.
  Node& HitNumber() {
    Level().damageHub->Pool();
    const int before = Showing();
    Ball& ball = ThrowUp(BallType::B_1, 0);
    ball.TriggerDamage(Put(4, 2).GetNode());
    Launcher().Pooling();
    EXPECT_EQ(Showing(), before + 1);
    return *Level().damageHub->GetNode().Children().back();
  }
  static int Showing() {
    int showing = 0;
    for (const Ref<Node>& child : Level().damageHub->GetNode().Children()) {
      showing += child && child->IsActive() ? 1 : 0;
    }
    return showing;
  }
  static float Alpha(Node& number) { return number.GetInChildren<Label>()->Alpha(); }
};

TEST_F(Numbers, PopDriftShrinkHoldAndFade) {
  Node& number = HitNumber();
  const Vec2 home = number.Position() - Vec2{0, 1};
  // Seconds after the hit, and the scale and alpha then.
  const std::tuple<float, float, float> rows[] = {
      {0.1f, 1.125f, 1}, {0.2f, 2.25f, 1}, {0.3f, 1.625f, 1}, {0.45f, 1, 1}, {0.55f, 0.5f, 0.5f}};
  float waited = 0;
  for (const auto& [seconds, scale, alpha] : rows) {
    Wait(seconds - waited);
    waited = seconds;
    EXPECT_NEAR(number.Scale().x, scale, 0.03f) << seconds;
    EXPECT_NEAR(Alpha(number), alpha, 0.03f) << seconds;
  }
  Wait(0.1f);
  EXPECT_FALSE(number.IsActive());
  EXPECT_NEAR(glm::distance(number.Position(), home), 0, 1e-4f);
}

TEST_F(Numbers, ItShrinksSinksAndFadesTogetherFromWhereTheHoldLeftIt) {
  for (int hit = 0; hit < 5; ++hit) {
    Node& number = HitNumber();
    const Vec2 home = number.Position() - Vec2{0, 1};
    Wait(0.45f);
    ASSERT_EQ(number.Scale(), Vec2(1, 1));
    const Vec2 held = number.Position();
    const float alpha = Alpha(number);
    int frames = 0;
    for (; number.IsActive(); ++frames) {
      // The share of the way gone, as the scale tells it.
      const float gone = 1 - number.Scale().x;
      EXPECT_NEAR(glm::distance(number.Position(), held + (home - held) * gone), 0, 1e-5f);
      EXPECT_NEAR(Alpha(number), alpha * (1 - gone), 1e-5f);
      Step();
    }
    EXPECT_GT(frames, 3);
    EXPECT_EQ(number.Position(), home);
  }
}

TEST_F(Numbers, ANumberTakenBackEarlyStopsWhereItIs) {
  Node& number = HitNumber();
  Wait(0.3f);
  Level().damageHub->Pool();
  ASSERT_FALSE(number.IsActive());
  const Ref<Node> kept = number;
  const Vec2 scale = number.Scale();
  // Past the end of its animation, whose last call would hand the idle copy back again.
  Wait(0.5f);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->IsActive());
  EXPECT_EQ(kept->Scale(), scale);
  EXPECT_EQ(Alpha(*kept), 1);
}

}  // namespace
}  // namespace vantor
