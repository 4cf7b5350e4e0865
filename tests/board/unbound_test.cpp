/*
 * Builds balls by hand with one skill or part each and calls their hooks directly, so a test can
 * check a skill without waiting for a whole board to reach it. A test makes a template, has the
 * launcher make a ball from it, triggers the skill and then reads the fixture's hits or the hero's
 * state. The launcher and the hits list are shared by all steps of a test, so rounds that count
 * pieces or hits pool the balls and clear the list in between. The last three tests need no ball
 * and look at a line circle, a coin and a damage number.
 */
#include <cmath>

#include "board/aim/input_manager.h"
#include "board/balls/ball_extras.h"
#include "board/board_fixture.h"
#include "board/damage/damage_factory.h"
#include "board/items/coin_item_view.h"
#include "board/skills/splitting_skills.h"
#include "board/skills/striking_skills.h"
#include "engine/render/line.h"
#include "platform/log.h"
#include "powerups/hero/player_model.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

using enum BallType;

/// The ball parts and kinds that no ball of the present set carries, each on a ball of its own.
class UnboundBalls : public BoardFixture {
 protected:
  /// A ball with the body of `kind`, the skill `Skill`, and whatever `extras` adds.
  template <class Skill>
  static Template Custom(std::string name, BallType kind,
                         std::function<void(Node&)> extras = nullptr) {
    // The extras run last, when the body and the skill are already on the node. Both captures are
    // by value, because the template runs the function after this call has returned.
    return {std::move(name), [kind, extras](Node& node) {
              BuildBallBody(node, kind, false);
              node.Add<Skill>();
              if (extras) extras(node);
            }};
  }

  /// One made at the bottom of that column, still and unlaunched.
  static Ball& Make(const Template& kind, int col = 2) {
    // The column sets x alone; the height is the hero's start in every column.
    return Launcher().MakeBall(kind, {CellCentre(0, col).x, kHeroStart.y});
  }

  static std::vector<Ball*> InFlight(BallType kind) {
    std::vector<Ball*> balls;
    // A child need not carry a Ball, so the null check comes first. Inactive children are skipped,
    // which leaves out balls that were put away.
    for (const Ref<Node>& child : Launcher().GetNode().Children()) {
      Ball* ball = child->Get<Ball>();
      if (ball && child->IsActive() && ball->type == kind) balls.push_back(ball);
    }
    return balls;
  }

  /// How often a hook says yes, in percent.
  static double Rate(const std::function<bool()>& hook, int trials) {
    int yes = 0;
    // A yes adds 1 and a no adds 0, so 50 yes answers in 200 trials give 25. The number of trials
    // must be above zero.
    for (int trial = 0; trial < trials; ++trial) yes += hook();
    return 100.0 * yes / trials;
  }
};

TEST_F(UnboundBalls, ASplitSendsDrillClonesInAFanAtTheLevelItGives) {
  Enemy& enemy = Put(3, 0);
  // What a clone of owned level 8 deals, and what one of level 1 deals.
  SetLevel(B_8_1, 8);
  ThrowUp(B_8_1, 5).TriggerDamage(enemy.GetNode());
  SetLevel(B_8_1, 1);
  ThrowUp(B_8_1, 5).TriggerDamage(enemy.GetNode());
  ASSERT_EQ(hits.size(), 2u);
  const int atLevel8 = hits[0].Damage;
  const int atLevel1 = hits[1].Damage;
  // Were the two amounts equal, the checks below could not tell the level given to the part from
  // the owned one.
  ASSERT_NE(atLevel8, atLevel1);
  Launcher().Pooling();

  // The owned level of B_8_1 is 1 by now and the part gets 8, so pieces that deal atLevel8 must
  // have their level from the part.
  const Template splitter =
      Custom<B8Skill>("SplittingDrill", B_8, [](Node& node) { node.Add<SplitBall>().level = 8; });
  // Pointers to the two methods let both splits share one loop: two pieces leave at -10 and 10,
  // three add one at 0.
  const std::pair<void (SplitBall::*)(), std::vector<float>> splits[] = {
      {&SplitBall::Split2Ball, {-10, 10}}, {&SplitBall::Split3Ball, {-10, 0, 10}}};
  for (const auto& [split, headings] : splits) {
    Ball& carrier = Make(splitter);
    carrier.EventShoot(0);
    (carrier.GetNode().Get<SplitBall>()->*split)();
    EXPECT_FALSE(carrier.GetNode().IsActive());
    std::vector<float> seen;
    hits.clear();
    for (Ball* piece : InFlight(B_8_1)) {
      // Rounding absorbs small float errors in the heading, and the sort below makes the check
      // independent of the order in which the launcher holds its children.
      seen.push_back(std::round(piece->Heading()));
      piece->TriggerDamage(enemy.GetNode());
    }
    std::ranges::sort(seen);
    EXPECT_EQ(seen, headings);
    EXPECT_THAT(Amounts(), testing::Each(atLevel8));
    // Puts this round's pieces away, or the next InFlight would count them with its own.
    Launcher().Pooling();
  }
  // A clone taken from the pool again hits at the owned level.
  hits.clear();
  ThrowUp(B_8_1, 5).TriggerDamage(enemy.GetNode());
  EXPECT_THAT(Amounts(), testing::ElementsAre(atLevel1));
}

TEST_F(UnboundBalls, AHomingDropFallsOnTheWeakestEnemyOrIsPutAway) {
  const Template dropper =
      Custom<BallSkill>("HomingDrop", B_1, [](Node& node) { node.Add<BallFire>(); });
  Put(2, 1);
  // The target has half of kToughHp and stands in column 3, while the ball starts in column 4 and
  // must keep its own x on the way.
  Enemy& weakest = Put(5, 3, kToughHp / 2);
  Ball& ball = Make(dropper, 4);
  const float x = ball.Position().x;
  ball.GetNode().Get<BallFire>()->FollowEnemy();
  // The repeated call must not double the drop: the health lost is compared with the damage of one
  // hit below.
  ball.GetNode().Get<BallFire>()->FollowEnemy();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(ball.Position().x, x);
  // After half a second the ball must be midway between the hero's height and the enemy's, and the
  // hit must follow within another 0.7 seconds.
  EXPECT_NEAR(ball.Position().y, (kHeroStart.y + weakest.Position().y) / 2, 0.3f);
  EXPECT_TRUE(hits.empty());
  ASSERT_TRUE(WaitFor([&] { return !hits.empty(); }, 0.7f));
  EXPECT_EQ(kToughHp / 2 - weakest.Model().data.Hp, hits.at(0).Damage);
  Launcher().Pooling();

  // Its target dies on the way: nothing is hit.
  hits.clear();
  Ball& late = Make(dropper, 4);
  late.GetNode().Get<BallFire>()->FollowEnemy();
  Wait(0.3f);
  weakest.KIll();
  // Cleared again after the kill, so that an empty list at the end speaks for the falling ball
  // alone.
  hits.clear();
  Wait(1);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(late.GetNode().IsActive());

  // With no enemy at all it goes back to its pool at once.
  Clear();
  Ball& idle = Make(dropper);
  idle.GetNode().Get<BallFire>()->FollowEnemy();
  EXPECT_FALSE(idle.GetNode().IsActive());
}

TEST_F(UnboundBalls, TheSplashHitsTheEnemyOnTheGivenCellWithHalfTheHerosDamage) {
  const Template splasher =
      Custom<BallSkill>("Splasher", B_0, [](Node& node) { node.Add<BallDamageEvent>(); });
  const Enemy& struck = Put(2, 2);
  const Enemy& behind = Put(4, 2);
  Ball& ball = Make(splasher);
  // A real hit: the cell that the struck enemy would walk to is free, so nothing else is hit.
  ball.TriggerDamage(struck.GetNode());
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(Lost(behind), 0);
  // The event carries the cell to splash, so emitting it by hand picks the target. The enemy on
  // (4, 2) loses half of the hero's damage; the emit for the empty cell (5, 2) adds no hit, which
  // leaves the real one and one splash.
  ball.damageEvent.Emit(Cell(4, 2));
  EXPECT_EQ(Lost(behind), DataDynamic::PlayerData().Damage / 2);
  ball.damageEvent.Emit(Cell(5, 2));
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(UnboundBalls, ASplittingBallAnnouncesTwoMoreBallsOnce) {
  constexpr int kManyContacts = 60;
  const Template splitting = Custom<BallSplit>("Splitting", B_0);
  // Speed is raised when one ball is left out of a long volley; the announced two count as out.
  for (const bool splits : {false, true}) {
    Launcher().Pooling();
    // Both rounds load the same two balls and get the same contacts, so the split alone accounts
    // for a different count.
    Launcher().listBall = {B_0, B_0};
    Launcher().LoadBall(true);
    for (int contact = 0; contact < kManyContacts; ++contact) Launcher().AddCoutTouch();
    if (splits) {
      BallSplit& split = *Make(splitting).GetNode().Get<BallSplit>();
      split.SplitBall();
      split.SplitBall();
    }
    int recycledBeforeFast = 0;
    // With two balls out, one recycle leaves the last one and the speed rises. With two more
    // announced there are four, so it takes three. Had the second SplitBall counted as well, six
    // would be out and it would take five. The bound ends the loop if the speed stays at 1.
    while (Launcher().XSpeed() == 1 && recycledBeforeFast < 5) {
      Launcher().BallRecycle();
      ++recycledBeforeFast;
    }
    EXPECT_EQ(recycledBeforeFast, splits ? 3 : 1) << splits;
  }
}

TEST_F(UnboundBalls, TheGentleHealerHealsByLevelAndMoreWhenTheHeroIsLow) {
  constexpr int kHeroHp = 10'000;
  const Template healer = Custom<B21Skill>("GentleHealer", B_20);
  const Enemy& enemy = Put(3, 2);
  PlayerModel& hero = HeroModel();
  struct Row {
    int level;
    int hp;
    int healed;
  };
  // The rows stand on both sides of each step: levels 1 and 3 heal 10, levels 4 and 7 heal 20. The
  // doubling to 40 needs level 8 and at most 40 percent of the HP: at level 8, 4001 of 10,000
  // still gives 20 and 4000 gives 40, while level 7 at 4000 stays at 20.
  for (const auto& [level, hp, healed] :
       {Row{1, 5000, 10}, Row{3, 3000, 10}, Row{4, 5000, 20}, Row{7, 4000, 20}, Row{8, 4001, 20},
        Row{8, 4000, 40}, Row{12, 1000, 40}}) {
    SetLevel(B_20, level);
    // The limit lies far above every starting HP in the table, so no heal is cut short by it.
    hero.data.Hp = hero.HPLimited = kHeroHp;
    hero.currentHp = hp;
    Make(healer).TriggerDamage(enemy.GetNode());
    EXPECT_EQ(hero.currentHp - hp, healed) << "level " << level << ", HP " << hp;
  }
}

TEST_F(UnboundBalls, HookChancesFollowTheLevel) {
  constexpr int kTrials = 20'000;
  const Template rareHeadshot = Custom<B22Skill>("RareHeadshot", B_10);
  BallSkill& headshot = Make(rareHeadshot).Skill();
  BallSkill& slayer = Make(BallTemplate(B_18)).Skill();
  struct Row {
    BallSkill* skill;
    bool (BallSkill::*hook)();
    int level;
    double percent;
  };
  const Row rows[] = {
      {&headshot, &BallSkill::HeadShoot, 1, 1},    {&headshot, &BallSkill::HeadShoot, 3, 1},
      {&headshot, &BallSkill::HeadShoot, 4, 2},    {&headshot, &BallSkill::HeadShoot, 7, 2},
      {&headshot, &BallSkill::HeadShoot, 8, 4},    {&headshot, &BallSkill::HeadShoot, 12, 4},
      {&slayer, &BallSkill::OnDebuffInjury, 3, 0}, {&slayer, &BallSkill::OnDebuffInjury, 4, 50}};
  for (const auto& [skill, hook, level, percent] : rows) {
    skill->GiveLevel(level);
    // The standard deviation of the measured rate, in percentage points. For 1 percent it is
    // sqrt(99 / 20,000), about 0.07, which makes the margin about 0.29, so a rate of 2 would fail.
    // At 0 percent the deviation is 0 and the 0.01 is the whole margin.
    const double deviation = std::sqrt(percent * (100 - percent) / kTrials);
    EXPECT_NEAR(Rate([&] { return (skill->*hook)(); }, kTrials), percent, 4 * deviation + 0.01)
        << "level " << level;
  }
}

TEST_F(UnboundBalls, TheBallsOwnChancesAddToThePowerups) {
  // Few trials are enough where the answer must be 0 or 100 exactly. The pierce check at 50
  // percent does vary, by a deviation of about 3.5 points, and has a margin of 15.
  constexpr int kTrials = 200;
  Ball& fire = Make(BallTemplate(B_1));
  Ball& ice = Make(BallTemplate(B_2));
  PowerUpDataOnActive& run = Powers().data;
  struct Row {
    const char* name;
    int powerupPercent;
    int ownPercent;
    // The 100 for half and half shows that the chances are added before a single roll; two
    // separate rolls at 50 would say yes about 75 times in 100.
    double expected;
  };
  // Each check is rolled with the run's chance, the ball's own, or both.
  for (const auto& [name, powerup, own, expected] :
       {Row{"none", 0, 0, 0}, Row{"powerup", 100, 0, 100}, Row{"own", 0, 100, 100},
        Row{"half and half", 50, 50, 100}}) {
    run.PercentDebuffFrozen = run.PercentDebuffBurn = run.PercentDebuffStatic = powerup;
    run.PercentDebuffPierce = powerup;
    for (Ball* ball : {&fire, &ice}) {
      BallModel& model = ball->Model();
      // The same two models serve all rows, so the calls with 0 come before this row's own chance:
      // what an earlier row gave must not count here.
      model.AddBallDebuffFrozen(0, true);
      model.AddBallDebuffBurn(0, true);
      model.AddBallDebuffStatic(0, true);
      model.AddBallDebuffFrozen(own, false);
      model.AddBallDebuffBurn(own, false);
      model.AddBallDebuffStatic(own, false);
    }
    const BallModel& model = fire.Model();
    EXPECT_EQ(Rate([&] { return model.CheckDebuffFrozen(); }, kTrials), expected) << name;
    EXPECT_EQ(Rate([&] { return model.CheckDebuffStatic(); }, kTrials), expected) << name;
    EXPECT_EQ(Rate([&] { return model.CheckDebuffBurn(fire.type); }, kTrials), expected) << name;
    // Only a fire ball burns.
    EXPECT_EQ(Rate([&] { return ice.Model().CheckDebuffBurn(ice.type); }, kTrials), 0) << name;
    // A ball has no pierce chance of its own.
    EXPECT_NEAR(Rate([&] { return model.CheckDebuffPierce(); }, kTrials), powerup, 15) << name;
  }
  run.PercentDebuffFrozen = run.PercentDebuffBurn = run.PercentDebuffStatic = 0;
  run.PercentDebuffPierce = 0;

  // The answers are in the order burn, ice, static, pierce.
  const std::pair<const Ball*, std::array<bool, 4>> kinds[] = {{&fire, {true, false, false, false}},
                                                               {&ice, {false, true, false, false}}};
  for (const auto& [ball, answers] : kinds) {
    EXPECT_EQ((std::array{ball->IsBurn(), ball->IsIce(), ball->IsStaic(), ball->IsPierce()}),
              answers);
  }
  for (BallType kind : {B_3, B_4}) EXPECT_TRUE(Make(BallTemplate(kind)).IsStaic());
  for (BallType kind : {B_8, B_8_1}) EXPECT_TRUE(Make(BallTemplate(kind)).IsPierce());
  EXPECT_FALSE(Make(BallTemplate(B_13)).IsStaic());
}

TEST_F(UnboundBalls, LogDamageWritesTheFiguresOfTheLastHit) {
  Enemy& enemy = Put(3, 2);
  SetLevel(B_9, 5);
  Ball& ball = ThrowUp(B_9, 2);
  ball.TriggerDamage(enemy.GetNode());
  std::vector<std::string> lines;
  {
    // Captures only inside this block, so lines logged while the ball was made or thrown do not
    // get into the list.
    const LogCapture capture(
        [&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ball.Skill().LogDamage();
  }
  const int damage = ball.Skill().Damage();
  // The bonus is taken for 4 because level 5 lies four above the first. The back hit is expected
  // at a thousand times the damage.
  const int base = Base(B_9);
  EXPECT_THAT(lines,
              testing::ElementsAre(
                  "Ball Type: B_9", "Ball Level: 5", fmt::format("Ball DamageBase: {}", base),
                  fmt::format("Ball damageUpGrade: {}", DamageFactory::LevelBonus(base, 4)),
                  fmt::format("Ball Damage: {}", damage),
                  fmt::format("Ball Damage Back hit: {}", damage * 1000)));
}

using Decorations = BoardFixture;

TEST_F(Decorations, TheCircleLiesRoundTheHeroAndHides) {
  InputManager& input = *InputManager::Instance();
  Line& circle = *input.GetNode().Get<Line>();
  const Vec2 hero = Level().playerView->Position();
  input.OnDrawCircle(4, 2, true);
  EXPECT_TRUE(circle.IsEnabled());
  // Four segments of radius 2 take five points, because the last repeats the first to close the
  // ring.
  const Vec2 expected[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 0}};
  // Asserted, because the loop below indexes the points by the expected count.
  ASSERT_EQ(circle.Points().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(circle.Points()[i].x, hero.x + expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(circle.Points()[i].y, hero.y + expected[i].y, 1e-4f) << i;
  }
  input.OnDrawCircle(4, 2, false);
  EXPECT_FALSE(circle.IsEnabled());
}

TEST_F(Decorations, ACoinPopsUpAndBobsForEver) {
  Node& coin = Level().GetNode().AddChild("Coin");
  coin.SetLocalPosition({1, 2});
  coin.Add<CoinItemView>();
  Wait(0.05f);
  EXPECT_LT(coin.Scale().x, 0.5f);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(coin.Scale().x, 1);
  // Both start values lie beyond the coin's path on the wrong side, so the first sample replaces
  // them.
  float lowest = 10;
  float highest = -10;
  // Forty samples 0.1 seconds apart watch four seconds, in which the coin must reach both its
  // start height of 2 and 0.2 above it.
  for (int step = 0; step < 40; ++step) {
    Wait(0.1f);
    lowest = std::min(lowest, coin.LocalPosition().y);
    highest = std::max(highest, coin.LocalPosition().y);
  }
  EXPECT_NEAR(lowest, 2, 0.02f);
  EXPECT_NEAR(highest, 2.2f, 0.02f);
}

TEST_F(Decorations, AHurtHeroShowsARedNumber) {
  // The event alone must bring up the number. 12345 is shortened to thousands with one decimal and
  // gets a minus sign.
  Bus().Dispatch(EventKey::EventDamageEnemy{.Damage = 12345, .Position = {0, -7}});
  Wait(0.3f);
  EXPECT_TRUE(Sees("-12.3k"));
}

}  // namespace
}  // namespace vantor
