/*
 * Lays out the reward screen and the cards it deals. `Build` makes the fixed parts and stores them
 * in the screen's references, which the opening's routines then fade, switch and play. The cards
 * differ from box to box, so `LayOutCards` makes them anew for each opening, after the contents
 * have been drawn.
 */
#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "foundations/kit/kit.h"
#include "shop/boxes/ui_shop_reward.h"
#include "shop/reward/centred_slot.h"

namespace vantor {
namespace {

using namespace kit;

constexpr int kOrder = 10;
constexpr Vec2 kCardUnits{380, 440};
// Larger than a card by 40 units each way, which is the gap between neighbours.
constexpr Vec2 kCardPitchUnits{420, 480};

Node& AddEffect(Parent parent, std::string_view effect, float scale) {
  Node& node = Group(parent, "Effect", Sized(0));
  node.SetScale(scale);
  node.Add<Particles>(effect);
  return node;
}

// A new ball gets a halo, confetti and a larger icon; pieces get a smaller icon that leaves room
// for the row with their count.
Node& BuildCard(Node& table, const RewardMonoItem& item, Vec2 at) {
  const BallContainer& ball = DataConstants::BallData().GetBall(item.BallType);
  Node& card = Group(table, "Card", Centre(at.x, at.y, kCardUnits.x, kCardUnits.y));
  // Stays off until `DealCards` switches it on in its turn.
  card.SetActive(false);
  if (item.IsBall) AddEffect(card, "ui/halo", 2.6f);
  Frame(card, ball.Rarity, Fill());
  Text(card, ball.Name, Top(0, -62, kCardUnits.x - 50, 60), kBody.Sized(44).OneLine());
  Icon(card, ball.SpriteInGame, item.IsBall ? Centre(0, -24, 250) : Centre(0, 16, 200));
  if (!item.IsBall) {
    Icon(card, ResourceIcon(ResourcesType::BallPiece), Bottom(-96, 80, 88));
    Text(card, fmt::format("x{}", item.Amount), Bottom(58, 80, 200, 80), kTitle.Left());
  }
  AddEffect(card, item.IsBall ? "ui/confetti" : "ui/reward_burst", 1);
  return card;
}

}  // namespace

void UiShopReward::Build(UiHub& hub) {
  auto ui = Screen<UiShopReward>(hub, "UiShopReward", {.order = kOrder, .lockBack = true});
  UiShopReward& screen = ui.screen;
  screen.whole = ui.content.Get<FadeGroup>();
  screen.mask = Dim(ui.body);

  screen.stage = Group(ui.body, "Stage");
  Glow(screen.stage, Sized(1200), kGold.WithAlpha(0.35f));
  Node& stand = Group(screen.stage, "Chest", Centre(0, -40, 0));
  stand.SetScale(2.2f);
  // Left without a rig name, since the box is known only at the opening; `BurstChest` sets it.
  screen.chest = stand.Add<Rig>();

  Node& rewards = Group(ui.body, "Rewards");
  screen.rewards = rewards.Add<FadeGroup>();
  Glow(rewards, Centre(0, 600, 1080, 700), kGold.WithAlpha(0.4f));
  screen.cards = Group(rewards, "Cards", Sized(0));
  screen.title = Ribbon(rewards, "", Centre(0, 610, 820, 168), Hue::Gold);

  screen.closeHint = Text(ui.body, "Tap to close", Bottom(0, 300, 800, 80), kButton);
  screen.flash = Panel(ui.body, Fill(), {});
  // Removing the screen leads to its `Pop`. `Push` locks this button and `Show` unlocks it once
  // the cards are down.
  screen.close = Tappable(Group(ui.body, "Close"), "CloseBox").SetUpEvent(screen, [&screen] {
    Ui().Remove(screen);
  });
  // This is how the shop's cells reach the screen.
  hub.uiShopReward = screen;
}

// Needs at least one item, as `at(0)` throws on an empty list; `DealCards` therefore draws the
// contents first. The first item can decide the title because a box holds either one ball or only
// pieces.
std::vector<Ref<Node>> UiShopReward::LayOutCards() {
  for (const Ref<Node>& old : cards->Children()) old->Destroy();
  title->SetText(rewardItems.at(0).IsBall ? "NEW BALL!" : "BALL PIECES");

  std::vector<Ref<Node>> hand;
  for (const RewardMonoItem& item : rewardItems) {
    // `hand.size()` is the index of the card about to be added: the third of four asks for slot 2
    // of 4. The pitch turns the slot into units.
    const Vec2 at = CentredSlot(hand.size(), rewardItems.size(), 2) * kCardPitchUnits;
    hand.emplace_back(BuildCard(*cards, item, at));
  }
  return hand;
}

}  // namespace vantor
