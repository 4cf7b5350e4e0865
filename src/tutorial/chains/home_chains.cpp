/*
 * Scripts the three chains of the home: the tour, the shop box and the hero upgrade. Each is a
 * routine that puts the saved data into the state its steps need, then moves through pages and
 * popups, awaiting the spotlight at each step. Finish comes near the end of each, so a chain cut
 * short before it stays unmarked.
 */
#include "foundations/kit/kit.h"
#include "home/balls/card_ball.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/ui_balls.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/ui_home.h"
#include "shop/boxes/mono_box_content.h"
#include "shop/boxes/ui_shop_reward.h"
#include "shop/page/ui_shop.h"
#include "shop/tasks/ui_begin_mission.h"
#include "tutorial/chains/ui_tutorial.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/targets.h"

namespace vantor {
namespace {

/// Long enough for a page or a popup to come to rest.
constexpr float kSettleSeconds = 0.5f;
/// Long enough to take in what has changed.
constexpr float kLookSeconds = 1;

// The least that the player holds when the matching step comes, with the chains making up what is
// missing.
constexpr int kBallUpgradeCoins = 100;
constexpr int kRareBoxGems = 250;
constexpr int kHeroUpgradeCoins = 1200;
constexpr int kHeroUpgradeAccountLevel = 2;

constexpr BallType kGiftBall = BallType::B_6;
/// Where the gift turns up in the collection, and the slot of the set that it takes.
constexpr int kGiftCard = 5;
constexpr int kGiftSlot = 2;

UiHome& Home() { return *Screens().uiHome; }
UiBalls& Balls() { return *Screens().uiBalls; }
StoreData& Wallet() { return DataDynamic::StoreData(); }

UIButton& CardButton(const CardBall& card) { return *card.GetNode().GetInChildren<UIButton>(); }

/// The first mission pays the pieces for the first ball's first upgrade, each time the tour starts.
void PrepareFirstUpgrade() {
  BallValue& ball = *DataDynamic::BallData().GetBall(BallType::B_1);
  // Undoes what an interrupted tour may have left, so that the claim and the upgrade can be played
  // through again.
  ball.Level = 1;
  ball.BallPiece = 0;
  BeginnerMissionItemData& mission = DataDynamic::PacksData().BeginnerMisionData.MissionData.at(0);
  // Done once and not yet claimed is the state that the claim step of the tour counts on.
  mission.CompletedAmount = 1;
  mission.IsClaimed = false;
  Home().Refresh();
}

}  // namespace

// The tour.

Routine UiTutorial::Tour() {
  PrepareFirstUpgrade();
  co_await ClaimFirstMission();
  co_await UpgradeFirstBall();

  Home().SetPage(kCampaignPage);
  co_await RealSeconds(kSettleSeconds);
  UIButton& play = Home().Campaign().PlayButton();
  // This only waits for the press. The play itself is called below, which leaves room to close the
  // tutorial in between.
  co_await spotlight->AwaitPress(play.GetNode(), play, "Try out your stronger ball!");
  // Comes before the play, so that the battle starts with the overlay and the back key released,
  // and the tour counts as done even if the play is refused.
  Finish(kTourTutorial);
  // Short of stamina, the player stays at home.
  Home().SetRaycaster(true);
  Home().EventButtonPlay(/*addStamina=*/true, GameMode::Normal);
}

Routine UiTutorial::ClaimFirstMission() {
  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnBeginer), "You have completed a mission!");
  co_await RealSeconds(kLookSeconds);
  co_await spotlight->Press(Screens().uiBeginMission->ButtonClaim(), {});
  // Taken off here because the next step points at a button of the home beneath it.
  Ui().Remove(*Screens().uiBeginMission);
}

Routine UiTutorial::UpgradeFirstBall() {
  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnUIBall),
                            "You got ball pieces.\nLet's put them to use!");
  co_await RealSeconds(kSettleSeconds);
  // The area is read when this line runs, hence the pause before it: on a page still moving, the
  // hole would end up beside the card.
  co_await spotlight->Explain(*AreaOf(ItemFocus::BallCard), HoleShape::Circle,
                              "With enough pieces,\na ball can be upgraded.");
  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnBall1), "Tap the ball.");
  co_await RealSeconds(kSettleSeconds);

  // Adds to a short purse instead of setting it: 30 coins become 130, while 150 stay 150.
  if (!Wallet().CheckEnoughCoins(kBallUpgradeCoins)) Wallet().AddCoins(kBallUpgradeCoins);
  Screens().popupInfoBall->Refresh();
  // Written after the refresh, which could otherwise put another caption in its place.
  Screens().popupInfoBall->UpgradeButton().SetPrice("FREE");
  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnUpgrade), "Upgrade it for more damage!");
  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnClose), {});
}

// The shop box.

Routine UiTutorial::ShopBox() {
  // Takes the same slot that EquipNewBall later points at, so a change to kGiftSlot moves both.
  DataDynamic::BallData().SwapCardBall(0, BallType::B_3, kGiftSlot);
  co_await RealSeconds(kLookSeconds);
  co_await OpenRareBox();
  co_await EquipNewBall();
  Finish(kShopBoxTutorial);
  // Undoes the false from StartAtHome, as Finish does not touch the home's raycaster.
  Home().SetRaycaster(true);
  Home().Refresh();
}

Routine UiTutorial::OpenRareBox() {
  Home().SetPage(kShopPage);
  const Ref<MonoBoxContent> box = Screens().uiShop->RevealTutorialBox();
  // Lets the shop settle before the rectangle of the box is read.
  co_await RealSeconds(kLookSeconds);
  co_await spotlight->Explain(box->GetNode().WorldRect(), HoleShape::Square,
                              "Boxes hold ball pieces,\nand sometimes a new ball!");
  co_await spotlight->AwaitPress(box->GetNode(), box->BuyButton(), "Open this one.");

  // Sets the balance instead of adding to it: 40 gems become 250, while 400 stay 400.
  if (!Wallet().CheckEnoughGems(kRareBoxGems)) Wallet().SetGems(kRareBoxGems);
  // Both this and the rigging must come before the purchase, so that the opening brings the ball
  // that the later steps point at.
  DataDynamic::BallData().SetPieceBall(kGiftBall, 0);
  Screens().uiShopReward->RigNextOpening(kGiftBall);
  // The press was only awaited above; the purchase happens here, once the gems and the opening are
  // prepared.
  box->EventButtonBuy();

  // The player taps the opening away for themselves.
  spotlight->SetBlocking(false);
  co_await Until([] { return !Screens().uiShopReward->IsOpening(); });
  // Blocks again for the steps on the balls page, which expect one particular press each.
  spotlight->SetBlocking(true);
}

Routine UiTutorial::EquipNewBall() {
  DataDynamic::BallData().ResetBallToDefault();
  Home().SetPage(kBallsPage);
  co_await RealSeconds(kLookSeconds);

  const Ref<CardBall> gift = Balls().CollectionCard(kGiftCard);
  co_await spotlight->Explain(gift->GetNode().WorldRect(), HoleShape::Circle,
                              "A new ball has joined\nyour collection!");
  co_await spotlight->Press(CardButton(*gift), "Tap it.");
  co_await RealSeconds(kSettleSeconds);
  co_await spotlight->Press(Screens().popupInfoBall->EquipButton(), "Take it into battle.");
  co_await RealSeconds(kSettleSeconds);

  // The same card serves both steps, so the closing words point at the place the player has just
  // pressed.
  const Ref<CardBall> slot = Balls().SetCard(kGiftSlot);
  co_await spotlight->Press(CardButton(*slot), "Choose the ball to replace.");
  co_await spotlight->Explain(slot->GetNode().WorldRect(), HoleShape::Square,
                              "Done! In battle, your new balls\ncome from this set.");
}

// The hero upgrade.

void UiTutorial::StartTutorialHero() {
  if (DataDynamic::HeroesData().GetLevel(HeroType::H1) > 1) {
    // Marked directly and not through Finish, which would also release the blocks of a chain that
    // may be running.
    return MarkCompleted(kHeroUpgradeTutorial);
  }
  StartAtHome(&UiTutorial::HeroUpgrade);
}

Routine UiTutorial::HeroUpgrade() {
  // 300 coins become exactly 1200, and a fuller purse is left alone.
  if (!Wallet().CheckEnoughCoins(kHeroUpgradeCoins)) Wallet().SetCoins(kHeroUpgradeCoins);
  PlayerData& account = DataDynamic::PlayerData();
  // Only ever raises the level: 1 becomes 2, while 5 stays 5.
  if (account.Level < kHeroUpgradeAccountLevel) account.SetLevel(kHeroUpgradeAccountLevel);
  Home().Refresh();

  co_await spotlight->Press(ButtonOf(ButtonFocus::BtnUIBall), "Your hero can grow stronger too!");
  // The page may have been the current one already, and showing the heroes.
  Home().SetPage(kBallsPage, /*setDefault=*/true);
  co_await RealSeconds(kSettleSeconds);
  co_await spotlight->Press(Balls().HeroUpgradeButton(), "Upgrade your hero\nfor more health.");
  Finish(kHeroUpgradeTutorial);
  Home().Refresh();
}

}  // namespace vantor
