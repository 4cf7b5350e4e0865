/*
 * Decides what a box gives and credits it to the ball collection. `OpenBox` first tries for a
 * whole ball, forced or by chance, and otherwise has `DealPieces` spread the box's pieces over up
 * to four cards. The returned cards are for display: by then the collection already has their
 * contents.
 */
#include "shop/boxes/box_contents.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/iap_container.h"

namespace vantor {
namespace {

using enum BallType;

constexpr const char* kRigs[] = {"chests/common-box", "chests/rare-box", "chests/epic-box"};

/// A roll below the bound deals a stack of that size.
struct StackOdds {
  int rollBelow;
  int pieces;
};

constexpr StackOdds kStacks[] = {{30, 1}, {65, 2}, {85, 4}, {95, 8}, {100, 12}};
/// A box this small rolls only among the first three sizes.
constexpr int kSmallBoxPieces = 10;
constexpr int kSmallBoxRolls = 85;

// Picks the first bound above the roll: 29 gives 1 piece, 30 gives 2 and 84 gives 4. A roll must
// stay below 100, the last bound, or the search would run off the table.
int RollStack(int boxPieces) {
  const int roll = Random::Rules().Range(0, boxPieces <= kSmallBoxPieces ? kSmallBoxRolls : 100);
  return std::ranges::upper_bound(kStacks, roll, {}, &StackOdds::rollBelow)->pieces;
}

// Empty when the chance fails or no ball is left to unlock; the box then deals pieces instead.
std::optional<BallType> RollNewBall(int percent) {
  const std::vector<BallType> locked = DataDynamic::BallData().GetBalls(Status::Lock);
  if (!Random::Rules().Chance(percent) || locked.empty()) return std::nullopt;
  return Random::Rules().Pick(locked);
}

// With fewer than four balls unlocked the whole list is replaced, not topped up, because the loop
// below needs four kinds.
std::vector<RewardMonoItem> EmptyCards() {
  std::vector<BallType> kinds = DataDynamic::BallData().GetBalls(Status::Unlocked);
  if (kinds.size() < kMostBoxCards) kinds = {B_1, B_2, B_3, B_4};
  Random::Rules().Shuffle(kinds);
  std::vector<RewardMonoItem> cards;
  for (std::size_t i = 0; i < kMostBoxCards; ++i) cards.push_back({.BallType = kinds[i]});
  return cards;
}

/// In rounds, each of which gives every card one stack, in a fresh order.
std::vector<RewardMonoItem> DealPieces(int pieces) {
  std::vector<RewardMonoItem> cards = EmptyCards();
  for (int remaining = pieces; remaining > 0;) {
    Random::Rules().Shuffle(cards);
    for (RewardMonoItem& card : cards) {
      // The cap makes the cards add up to exactly `pieces`. With 10 pieces, stacks of 4, 2 and 2
      // leave 2, so a roll of 4 is cut to 2.
      const int stack = std::min(RollStack(pieces), remaining);
      card.Amount += stack;
      remaining -= stack;
    }
  }
  // A few pieces can run out within the first round: 3 pieces dealt as 2 and 1 leave two cards
  // with nothing.
  std::erase_if(cards, [](const RewardMonoItem& card) { return card.Amount == 0; });
  return cards;
}

}  // namespace

const char* RigOf(MonType box) { return kRigs[static_cast<std::size_t>(box)]; }

std::vector<RewardMonoItem> OpenBox(MonType box, std::optional<BallType> certainBall) {
  const IapMonBox& row = DataConstants::IapData().IapMonBoxs.at(static_cast<std::size_t>(box));
  BallData& collection = DataDynamic::BallData();
  // A forced ball skips the roll altogether.
  if (const auto ball = certainBall ? certainBall : RollNewBall(row.NewBallPercent)) {
    collection.UnlockBall(*ball);
    return {{.BallType = *ball, .Amount = 1, .IsBall = true}};
  }
  const std::vector<RewardMonoItem> cards = DealPieces(row.Pieces);
  for (const RewardMonoItem& card : cards) collection.AddPieceBall(card.BallType, card.Amount);
  return cards;
}

}  // namespace vantor
