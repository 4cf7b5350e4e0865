/*
 * Turns the subjects named in the step tables into live buttons and into rectangles of the world,
 * looked up afresh at each call. Things of the battle get a box of fixed size around their
 * position, while those of the collection page give the rectangle that they really cover. An enemy
 * or an item may be missing from the board, and then there is no area.
 */
#include "tutorial/targets.h"

#include <stdexcept>

#include "battle/level_manager.h"
#include "board/items/item.h"
#include "board/items/item_hub.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "foundations/kit/kit.h"
#include "home/abilities/ui_ability.h"
#include "home/balls/card_ball.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/ui_balls.h"
#include "home/shell/slide_bar.h"
#include "home/shell/ui_home.h"
#include "powerups/hero/hero_gauges.h"
#include "powerups/hero/player_view.h"
#include "shop/boxes/mono_box_content.h"
#include "shop/page/ui_shop.h"
#include "shop/tasks/ui_begin_mission.h"

namespace vantor {
namespace {

// A row holds as many cards as a ball set, and cards count from 0, so a set of 3 would give 2.
constexpr int kLastOfRow = std::tuple_size_v<BallSet> - 1;

// World units.
constexpr Vec2 kCellArea{1.7f, 1.7f};
constexpr Vec2 kHeroArea{2.4f, 2.4f};
constexpr Vec2 kCounterArea{1.3f, 1.3f};

std::optional<Rect> CellAround(const Component* thing) {
  // Takes null so that the result of a lookup can be passed straight in.
  if (!thing) return std::nullopt;
  return Rect::Around(thing->GetNode().Position(), kCellArea);
}

/// From the first card of a row of the collection page to its last.
Rect RowOf(const CardBall& first, const CardBall& last) {
  // Needs the first card to the left of the last and both equally tall: cards from 0 to 1 and from
  // 4 to 5 give 0 to 5, but swapped they would give a minimum beyond the maximum.
  return {first.GetNode().WorldRect().min, last.GetNode().WorldRect().max};
}

}  // namespace

UIButton& ButtonOf(ButtonFocus target) {
  using enum ButtonFocus;
  UiHub& screens = Screens();
  switch (target) {
    case BtnUIBall:
      return screens.uiHome->Tabs().Tab(kBallsPage);
    case BtnBall1:
      return *screens.uiBalls->SetCard(0).GetNode().GetInChildren<UIButton>();
    case BtnClose:
      return screens.popupInfoBall->CloseButton();
    case BtnShop:
      return screens.uiHome->Tabs().Tab(kShopPage);
    case BtnUpgrade:
      return screens.popupInfoBall->UpgradeButton();
    case BtnAbility:
      return screens.uiHome->Tabs().Tab(kAbilityPage);
    case BtnAbility1:
      return screens.uiAbility->NormalIcon(0);
    case BtnUnlockAbility:
      return screens.uiAbility->BuyButton();
    case BtnBuyFree:
      return screens.uiShop->RevealTutorialBox().BuyButton();
    case BtnBeginer:
      return screens.uiBeginMission->HomeButton();
  }
  // The switch has no default, so a compiler can warn about an enumerator without a case. Only a
  // value outside the enum gets here.
  throw std::invalid_argument("not a ButtonFocus");
}

std::optional<Rect> AreaOf(ItemFocus target) {
  LevelManager& level = Level();
  // The hero and the collection page are fetched for any subject, so both must exist even when the
  // case uses neither.
  const Node& hero = level.playerView->GetNode();
  const UiBalls& balls = *Screens().uiBalls;
  switch (target) {
    case ItemFocus::Enemy: {
      const EnemyHub::Enemies living = level.enemyHub->AllEnemy();
      // Takes whichever enemy the hub lists first; an empty list becomes null and so no area.
      return CellAround(living.empty() ? nullptr : living.front());
    }
    case ItemFocus::Player:
      return Rect::Around(hero.Position(), kHeroArea);
    case ItemFocus::ItemBall:
      return CellAround(level.itemHub->GetItemBall());
    case ItemFocus::TotalBall:
      return Rect::Around(hero.GetInChildren<HeroGauges>()->BallCounter().Position(), kCounterArea);
    case ItemFocus::ItemBox:
      return CellAround(level.itemHub->GetItemBox());
    case ItemFocus::BallCard:
      return balls.SetCard(0).GetNode().WorldRect();
    case ItemFocus::ListCombo:
      return RowOf(balls.SetCard(0), balls.SetCard(kLastOfRow));
    case ItemFocus::ListCollection:
      return RowOf(balls.CollectionCard(0), balls.CollectionCard(kLastOfRow));
    case ItemFocus::CardProgress:
      return balls.SetCard(0).GetNode().GetInChildren<kit::ProgressBar>()->GetNode().WorldRect();
    case ItemFocus::UiBall:
      // Goes through ButtonOf, so that the spotlight falls on the same tab that a press step would
      // use.
      return ButtonOf(ButtonFocus::BtnUIBall).GetNode().WorldRect();
  }
  throw std::invalid_argument("not an ItemFocus");
}

// A popup is the current view itself while it is open, which makes this false.
bool IsHomeOnTop() { return Screens().uiHome.View() == Ui().CurrentUiIs(); }

// The home can be the current view while the fade still covers it, so both are asked.
bool IsHomeInView() { return IsHomeOnTop() && !Screens().IsFadeShown(); }

}  // namespace vantor
