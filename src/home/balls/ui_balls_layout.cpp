/*
 * Builds the balls view as three stacked panels: hero, set and collection. Cards are made here
 * without a ball of their own; UiBalls::Refresh deals the types out later, so the handlers ask a
 * card for its type when it is tapped. The collection panel holds two overlapping groups, one for
 * browsing and one for swap mode, and DrawSwapMode fades between them.
 */
#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "foundations/kit/kit.h"
#include "home/balls/card_ball.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/ui_ball_controller.h"
#include "home/balls/ui_balls.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kPanelWidth = 1032;
constexpr float kCardGap = 8;
// Five cards of 190 with four gaps of 8 make 982 units, which fits the panel's 1032 and the list's
// 1012.
constexpr int kColumns = 5;

}  // namespace

UiBalls& UiBalls::Build(Node& view) {
  auto& balls = view.Add<UiBalls>();
  // The offsets are to panel centres. The first spans 150 to 400 from the top, the second 415 to
  // 825 and the third 840 to 1800, which leaves gaps of 15.
  balls.BuildHeroPanel(Panel(view, Top(0, -275, kPanelWidth, 250)).GetNode());
  balls.BuildSetPanel(Panel(view, Top(0, -620, kPanelWidth, 410)).GetNode());
  balls.BuildCollection(Panel(view, Top(0, -1320, kPanelWidth, 960)).GetNode());
  return balls;
}

void UiBalls::BuildHeroPanel(Node& panel) {
  imgAvatar = Icon(panel, {}, Left(125, 6, 190));
  txtHeroName = Text(panel, "", Left(400, 68, 320, 60), kButton.Left());
  txtHeroLevel = Text(panel, "", Left(400, 8, 320, 48), kBody.Tinted(kGold).Left());
  Icon(panel, "ui/icons/heart", Left(264, -54, 52));
  txtHeroHp = Text(panel, "", Left(428, -54, 260, 48), kBody.OneLine().Left());
  btnUpgradeHero = Slab(panel, "UpgradeHero", "Upgrade", Right(-320, 4, 270, 140), Hue::Green);
  btnUpgradeHero->SetUpEvent(*this, &UiBalls::EventUpgradeHero);
  TileButton(panel, "Heroes", "ui/icons/hero", "Heroes", Right(-100, 14, 130))
      .SetUpEvent(*this, [] { Screens().uiBallController->EventHero(); });
}

void UiBalls::BuildSetPanel(Node& panel) {
  txtSet = Text(panel, "", TopLeft(200, -70, 320, 70), kButton.Left());
  Node& selectors = Row(panel, TopRight(-230, -68, 400, 90), 10);
  for (int set = 0; set < BallData::kSets; ++set) {
    const std::string number = std::to_string(set + 1);
    buttonSelectCombo[set] = Tab(selectors, "Set" + number, number, Sized(124, 88));
    // The index is captured by value, as the loop variable is gone by the time of a tap.
    buttonSelectCombo[set]->SetUpEvent(*this, [this, set] { UpdateComboUI(set, true); });
  }
  Node& cards = Row(panel, Bottom(0, 158, kPanelWidth, CardBall::kSize.y), kCardGap);
  for (int slot = 0; slot < std::ssize(listCardCombo); ++slot) {
    // Names count from 1, while the slot passed to EventCardCombo counts from 0.
    listCardCombo[slot] = CardBall::Build(cards, fmt::format("SetCard{}", slot + 1));
    listCardCombo[slot]->tapped.Connect(*this, [this, slot] { EventCardCombo(slot); });
  }
}

void UiBalls::BuildCollection(Node& panel) {
  // Belongs to the panel and not to either group, so it stays visible in both modes and just
  // changes its words.
  txtTitle = Text(panel, "", TopLeft(400, -62, 720, 64), kButton.Sized(50).Left());

  Node& collection = Group(panel, "Collection");
  cgCollection = collection.Add<FadeGroup>();
  txtFound = Text(collection, "", TopRight(-190, -62, 300, 50), kBody.Tinted(kGold).Right());
  list = List(collection, "BallList", Fill(10, 104, 10, 50), 0);
  list->Content().Add<Layout>(Layout::Grid(kColumns, {kCardGap, 18}).Padded({0, 36}).Fitted());
  for (const BallContainer& ball : DataConstants::BallData().Ball) {
    // Ignored balls get no card, so the kinds that UpdateBallCollection lists must leave them out
    // too.
    if (ball.IgnoreBall) continue;
    CardBall& card =
        CardBall::Build(list->Content(), fmt::format("Card{}", listCardCollection.size() + 1));
    // Asks the card and not the table row, because the card in this place may show another ball
    // after a redraw.
    card.tapped.Connect(card, [&card] { Screens().popupInfoBall->Active(card.Type()); });
    listCardCollection.emplace_back(card);
  }

  Node& equip = Group(panel, "Equip");
  // Starts fully transparent, since the view opens outside swap mode.
  cgEquip = equip.Add<FadeGroup>(0.f);
  Glow(equip, Centre(0, 70, 640));
  Icon(equip, "ui/icons/arrow_up", Top(0, -190, 100));
  cardBallEquip = CardBall::Build(equip, "Candidate", {0, 70});
  // The candidate is for display: its button is disabled and nothing listens to its taps.
  cardBallEquip->GetNode().Add<FadeGroup>().SetInteractable(false);
  Slab(equip, "Cancel", "Cancel", Centre(0, -190, 340, 120), Hue::Red).SetUpEvent(*this, [this] {
    SetActiveEventSwapCard(std::nullopt);
  });
}

}  // namespace vantor
