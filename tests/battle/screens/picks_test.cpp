/*
 * Plays the picks of a battle, balls from a reel, powerup cards, trial pieces and the lucky wheel,
 * by tapping their screens, then reads the outcome from the ball hub, the powerup hub and the
 * stored data. The popups report their end through a callback that adds to a shared count, so a
 * test can tell a pick that is still open from one that has closed. What a pick depends on, such
 * as gems, owed picks or the pool, is set before it opens.
 */
#include "battle/run/game_view.h"
#include "battle/screens/picks/popup_ball.h"
#include "battle/screens/picks/popup_powerup.h"
#include "battle/screens/wheel/spin_prize_data.h"
#include "board/balls/ball_hub.h"
#include "data/data_constants.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/powerup_hub.h"
#include "support/battle_fixture.h"
#include "tutorial/tutorial_hub.h"

namespace vantor {
namespace {

using enum PowerupType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Picks : public BattleFixture {
 protected:
  // This refers to the shared constants themselves, so assigning to it changes what later offers
  // can draw.
  static std::vector<PowerupType>& Pool() {
    return DataConstants::PowerupCalculator().PowerupInGame;
  }
  static const std::vector<PowerupType>& Held() { return Level().powerupHub->PowerupOnActive(); }

  // The callback is handed over before Active, because a pick with nothing to offer closes during
  // that call. The count adds up over openings, so a second pick is done at 2.
  void Open(UiBaseView& pick) {
    pick.PopCalback(pick, [this] { ++closes; });
    pick.Active();
  }

  int closes = 0;
};

TEST_F(Picks, TheBallReelGivesOneBallWhetherItIsWatchedOrCutShort) {
  StartBattle();
  PopupBall& pick = *Screens().popupBall;
  pick.Control().SetActivePowerupGuarantee(true);
  pick.Control().ballGuarantee = BallType::B_4;
  Open(pick);
  Wait(4.5f);
  Tap("Continue");
  Wait(0.5f);
  EXPECT_THAT(Level().ballHub->listBall, ElementsAre(BallType::B_0, BallType::B_4));

  Open(pick);
  // Ten taps 0.3 s apart last at most 3 s, less than the 4.5 s given to the watched reel, so this
  // opening has to be cut short.
  for (int taps = 0; taps < 10 && closes < 2; ++taps) {
    Tap(Vec2{540, 1700});
    Wait(0.3f);
  }
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(Level().ballHub->GetBall(), 3);
}

TEST_F(Picks, ALessonsTwoBallPicksGiveFromItsListsInItsOwnZoneOnly) {
  using enum BallType;
  StartBattle({.zone = 0});
  // With three equal entries the first opening gives B_3 whichever one is drawn.
  Level().tutorialHub->BallTutorial1 = {B_3, B_3, B_3};
  DataDynamic::TutorialData().DataTutorials.at(0).Completed = false;
  PopupBall& pick = *Screens().popupBall;
  const auto take = [&](bool lesson) {
    const int before = closes;
    pick.PopCalback(pick, [this] { ++closes; });
    pick.Active(lesson);
    // Tapping stops once the pick has closed, so that no further tap lands on the battle behind
    // it.
    for (int taps = 0; taps < 20 && closes == before; ++taps) {
      Tap(Vec2{540, 1700});
      Wait(0.3f);
    }
  };

  take(true);
  EXPECT_TRUE(pick.onTutorial_2) << "the first opening leads to the second";
  take(false);
  EXPECT_FALSE(pick.onTutorial_1 || pick.onTutorial_2);
  EXPECT_THAT(Level().ballHub->listBall, ElementsAre(B_0, B_3, B_1));

  DataDynamic::ZoneData().Zone = 1;
  take(true);
  EXPECT_FALSE(pick.onTutorial_1 || pick.onTutorial_2) << "only the lesson's zone keeps them";
  EXPECT_EQ(Level().ballHub->listBall.back(), B_1);
  DataDynamic::TutorialData().DataTutorials.at(0).Completed = true;
}

TEST_F(Picks, OneOpeningServesEveryPowerupAndARedrawCostsTwentyGems) {
  StartBattle();
  DataDynamic::StoreData().Gem = 20;
  Level().ballHub->AddBall(BallType::B_1);
  // Two picks are owed and one opening serves both: closes is still 0 before the second card and 1
  // after it.
  Level().playerView->AddItemPowerup(2);
  Open(*Screens().popupPowerup);
  Wait(0.4f);
  Tap(Vec2{540, 960});
  Wait(1.5f);
  EXPECT_TRUE(Held().empty()) << "a card was taken while the reels were spinning";

  Tap("Redraw");
  EXPECT_EQ(DataDynamic::StoreData().Gem, 0);
  Wait(0.85f);
  Tap("Powerup1");
  Wait(0.4f);
  EXPECT_TRUE(Held().empty()) << "a card was taken before 0.95 s";
  for (const char* card : {"Powerup2", "Powerup3"}) {
    Wait(1.3f);
    EXPECT_EQ(closes, 0);
    Tap(card);
  }
  Wait(1);
  EXPECT_EQ(Held().size(), 2u);
  EXPECT_EQ(closes, 1);
}

TEST_F(Picks, OffersAvoidBasicsAndRepeatsUntilThePoolRunsDry) {
  StartBattle();
  Level().ballHub->AddBall(BallType::B_1);
  PowerupOffer offer;
  // The draw is random, so one offer could keep the rules by luck.
  for (int draw = 0; draw < 200; ++draw) {
    offer.Pool();
    const auto [first, second, third] = offer.PowerupTypes();
    EXPECT_TRUE(first != second && second != third && first != third);
    EXPECT_THAT(offer.PowerupTypes(), Not(Contains(P_1)));
  }

  Level().ballHub->SetBall();
  // With P_4 alone in the pool, the first opening ends after one card although two picks are owed.
  // The second has nothing left and closes inside Open, which is why no wait follows it.
  Pool() = {P_4};
  Level().playerView->AddItemPowerup(2);
  Open(*Screens().popupPowerup);
  Wait(1.5f);
  Tap("Powerup3");
  Wait(1);
  EXPECT_THAT(Held(), ElementsAre(P_4));
  Open(*Screens().popupPowerup);
  EXPECT_EQ(closes, 2);
}

TEST_F(Picks, ThePieceTrialTakesExactlyThreeInTheOrderMarked) {
  Switches().hackPowerup = true;
  Switches().powerups = {P_2, P_4, P_5, P_6};
  EnterBattle({.mode = GameMode::Piecetrial});
  Until("SELECTED:0/3");
  Wait(0.3f);
  // Pieces 3, 2 and 1 mark P_5, P_4 and P_2. Piece9 adds nothing with three marked, the second tap
  // on Piece2 frees P_4's place, and Piece4 fills it with P_6.
  for (const char* cell : {"Piece3", "Piece2", "Piece1", "Piece9", "Piece2", "Piece4"}) {
    Tap(cell);
    Wait(0.3f);
  }
  EXPECT_TRUE(Sees("SELECTED:3/3"));
  Tap("Confirm");
  EXPECT_THAT(Held(), ElementsAre(P_5, P_2, P_6));
  EXPECT_TRUE(ReachTurn());
}

TEST_F(Picks, TheWheelPaysTheSliceThatItShowsAndStartsTheRun) {
  DataDynamic::AblityData().PercentSpin = 100;
  EnterBattle({.zone = 3});
  Level().abilityHub->abilityParameter.LuckySpinOnStart = 1;
  Until("x360");
  Back();
  EXPECT_TRUE(ReachTurn());
  const SpinPrizeData& wheel = DataConstants::SpinPrizeData();
  EXPECT_EQ(Level().gameView->Control().Gem(), wheel.GetPrizeAmount(1));
  // The bounds are inclusive: 70 is the last roll of slice 1 and 71 the first of slice 2.
  EXPECT_EQ(wheel.SliceForRoll(70), 1);
  EXPECT_EQ(wheel.SliceForRoll(71), 2);
}

}  // namespace
}  // namespace vantor
