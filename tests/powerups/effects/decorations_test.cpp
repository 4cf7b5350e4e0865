/*
 * Tests the looks that are only seen, by reading flash, tint, scale and active state at chosen
 * moments. Each test builds its own nodes under the level of a real battle, adds the component and
 * lets time pass with Wait. The waits add up, so changing one moves the later checks in that test
 * as well.
 */
#include "powerups/effects/decorations.h"
#include "battle/level_manager.h"
#include "engine/render/sprite.h"
#include "support/battle_fixture.h"

namespace vantor {
namespace {

/// The looks that effects and templates may carry, on nodes of their own in a real battle.
class Decorations : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartBattle();
  }

  // Hangs the node under the level, so that it runs with the battle and goes when the level goes.
  static Node& Fresh(std::string name) { return Level().GetNode().AddChild(std::move(name)); }
};

TEST_F(Decorations, ABossFlashesWhiteAtEachHit) {
  Node& boss = Fresh("Boss");
  auto& figure = boss.Add<Sprite>();
  AnimEvent hit;
  // Set beforehand so that the check for 0 proves that adding the effect clears an old flash.
  figure.SetFlash(0.7f);
  boss.Add<BossHitEffect>(figure, hit);
  EXPECT_EQ(figure.Flash(), 0);

  hit.Emit();
  Wait(0.07f);
  EXPECT_GT(figure.Flash(), 0.7f);
  // A second hit at the height of the first starts the flash again, so it outlasts the first.
  hit.Emit();
  // Now 0.17 s after the first hit but only 0.1 s after the second.
  Wait(0.1f);
  EXPECT_GT(figure.Flash(), 0);
  Wait(0.1f);
  // 0.2 s after the second hit the flash must be over.
  EXPECT_EQ(figure.Flash(), 0);
}

TEST_F(Decorations, ASpawnFadesItsPictureInAMomentAfterItIsEnabled) {
  const Picture look("enemies/bullets/seed");
  Node& spawn = Fresh("Spawn");
  // Inactive while it is put together, so that switching it on below is the moment from which the
  // fade counts.
  spawn.SetActive(false);
  auto& sprite = spawn.Add<Sprite>();
  spawn.Add<EnemySpawnEffect>(sprite, look);
  spawn.SetActive(true);
  EXPECT_EQ(sprite.Tint().a, 0);
  // Checked at 0.35 s, 0.65 s and 1.05 s after enabling: still clear, halfway in, fully shown.
  Wait(0.35f);
  EXPECT_EQ(sprite.Tint().a, 0);
  Wait(0.3f);
  EXPECT_GT(sprite.Tint().a, 0);
  EXPECT_LT(sprite.Tint().a, 1);
  Wait(0.4f);
  EXPECT_EQ(sprite.Tint(), (Colour{1, 1, 1, 1}));
  EXPECT_EQ(sprite.GetPicture(), look);
}

TEST_F(Decorations, AWarningShowsEachFieldAndHidesThemAll) {
  using Field = WarringField::Field;
  std::array<Ref<Node>, 4> fields;
  Node& warning = Fresh("Warning");
  // Taken by reference to fill the array itself, which must be complete before WarringField
  // receives it.
  for (Ref<Node>& field : fields) field = warning.AddChild("Field");
  auto& shows = warning.Add<WarringField>(fields);
  const auto shown = [&fields] {
    std::array<bool, 4> active{};
    for (std::size_t i = 0; i < fields.size(); ++i) active[i] = fields[i]->IsActiveSelf();
    return active;
  };
  shows.ResetColor();
  EXPECT_EQ(shown(), (std::array{false, false, false, false}));
  // The position of `true` is the index in `fields`, so the rows also fix which node belongs to
  // which field.
  const std::pair<Field, std::array<bool, 4>> rows[] = {
      {Field::Volcano, {true, false, false, false}},
      {Field::SnowStorm, {false, true, false, false}},
      {Field::Electrified, {false, false, true, false}},
      {Field::Typhoon, {false, false, false, true}}};
  for (const auto& [field, expected] : rows) {
    // Clears the field of the row before; the test does not ask Show to hide the others.
    shows.ResetColor();
    shows.Show(field);
    EXPECT_EQ(shown(), expected);
  }
  shows.Show(Field::Volcano);
  shows.ResetColor();
  EXPECT_EQ(shown(), (std::array{false, false, false, false}));
}

// Tries a home on the right, one on the left and one on the middle line, which counts as left.
TEST_F(Decorations, APathFliesInFromTheMiddleOnItsOwnSideAndGrows) {
  for (const Vec2& home : {Vec2{3, 2}, Vec2{-2.5f, -1}, Vec2{0, 4}}) {
    Node& node = Fresh("Path");
    node.SetPosition(home);
    auto& path = node.Add<PathAnimation>();
    path.StartAnim();
    EXPECT_EQ(node.Position(), (Vec2{0, 0}));
    EXPECT_EQ(node.Scale().x, 0);
    float widest = 0;
    // Four steps cover 0.4 s of the flight; the wait after them brings it to 0.55 s, when the path
    // must be home.
    for (int step = 0; step < 4; ++step) {
      Wait(0.1f);
      const float x = node.Position().x;
      // It swings out toward its side of the board, at most as far as the control point.
      EXPECT_TRUE(home.x <= 0 ? x <= 0 : x >= 0) << home.x << ": " << x;
      widest = std::max(widest, std::abs(x));
    }
    // Holds for the home at x = 0 too, so the way there must be a curve and not a straight line.
    EXPECT_GT(widest, 0.5f);
    EXPECT_LT(widest, 4.5f);
    Wait(0.15f);
    EXPECT_NEAR(node.Position().x, home.x, 1e-4f);
    EXPECT_NEAR(node.Position().y, home.y, 1e-4f);
    EXPECT_FLOAT_EQ(node.Scale().x, 1);
    path.ResetAnim();
    EXPECT_EQ(node.Scale().x, 0);
  }
}

}  // namespace
}  // namespace vantor
