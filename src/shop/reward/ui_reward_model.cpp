/*
 * Gathers the lines of a reward, settles which balls they mean, and credits them to the player's
 * records. Pieces and epic balls that name no ball are merely counted by `AddItem`; `DrawBalls`
 * turns the counts into lines, and has to run before `ClaimRewards`, which sees nothing but lines.
 * Drawing ahead of crediting also lets the popup show the very balls that will be granted.
 */
#include "shop/reward/ui_reward_model.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/saturate.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"
#include "platform/log.h"

namespace vantor {
namespace {

using enum ResourcesType;

/// What an epic ball is worth to a player who has them all.
constexpr int kPiecesPerEpicBall = 50;

std::vector<BallType> EpicBalls(Status status) {
  std::vector<BallType> kinds = DataDynamic::BallData().GetBalls(status);
  std::erase_if(kinds, [](BallType kind) {
    return DataConstants::BallData().GetRarity(kind) != Rarity::Epic;
  });
  return kinds;
}

void Credit(const UIRewardItemData& line) {
  StoreData& wallet = DataDynamic::StoreData();
  switch (line.Type) {
    case Coin:
      return wallet.AddCoins(line.Amount);
    case Gem:
      return wallet.AddGems(line.Amount);
    case Crystal:
      return wallet.AddCrystal(line.Amount);
    case MagicStone:
      return wallet.AddMagicStone(line.Amount);
    case CommonKey:
      return wallet.AddCommonKey(line.Amount);
    case RareKey:
      return wallet.AddRareKey(line.Amount);
    case EpicKey:
      return wallet.AddEpicKey(line.Amount);
    case BallPiece:
      return DataDynamic::BallData().AddPieceBall(line.BallType, line.Amount);
    case EpicBall:
      // The amount is not used: one line unlocks one ball.
      return DataDynamic::BallData().UnlockBall(line.BallType);
    case HeroPiece:
      return DataDynamic::HeroesData().AddPieceHero(UIRewardModel::RewardedHero(), line.Amount);
    case Energy:
      return DataDynamic::StaminaData().AddEnergy(line.Amount);
    case Exp:
      return DataDynamic::PlayerData().AddRewardEXP(line.Amount);
  }
}

}  // namespace

BallType DrawUnlockedBall() {
  const std::vector<BallType> unlocked = DataDynamic::BallData().GetBalls(Status::Unlocked);
  if (!unlocked.empty()) return Random::Rules().Pick(unlocked);
  // With nothing unlocked the caller still needs a ball, so this logs and falls back to `B_1`.
  Log::Error("Not enough old Ball");
  return BallType::B_1;
}

HeroType UIRewardModel::RewardedHero() {
  for (const HeroContainer& hero : DataConstants::HeroDefault().Heroes) {
    if (!hero.IgnoreHero && !DataDynamic::HeroesData().CheckUnlock(hero.Type)) return hero.Type;
  }
  return DataDynamic::PlayerData().TypeHero;
}

void UIRewardModel::AddItem(ResourcesType type, int amount, BallType ballType) {
  // Drops a ball given with any other type, because the search below compares balls too. Coins of
  // 100 and then 50 thus join as one line of 150.
  if (type != BallPiece && type != EpicBall) ballType = kNoBall;
  const auto same = std::ranges::find_if(ItemData, [&](const UIRewardItemData& line) {
    return line.Type == type && line.BallType == ballType;
  });

  if (type == BallPiece && ballType == kNoBall) {
    undrawnPieces = amount;
  } else if (type == EpicBall && ballType == kNoBall) {
    undrawnEpicBalls += amount;
  } else if (same != ItemData.end()) {
    same->Amount = SaturatingAdd(same->Amount, amount);
  } else {
    ItemData.push_back({type, amount, ballType});
  }
}

void UIRewardModel::DrawBalls() {
  // The drawn ball is passed along, so the call adds to a line and leaves the count alone. 3
  // pieces may end as 2 of one ball and 1 of another.
  for (; undrawnPieces > 0; --undrawnPieces) AddItem(BallPiece, 1, DrawUnlockedBall());
  for (; undrawnEpicBalls > 0; --undrawnEpicBalls) DrawEpicBall();
}

void UIRewardModel::DrawEpicBall() {
  std::vector<BallType> locked = EpicBalls(Status::Lock);
  std::vector<BallType> owned = EpicBalls(Status::Unlocked);
  for (const UIRewardItemData& line : ItemData) {
    // An epic ball already in this reward is still locked in the records, so it is moved to the
    // owned ones here. Otherwise a second draw could pick the same kind again.
    if (line.Type == EpicBall && std::erase(locked, line.BallType)) owned.push_back(line.BallType);
  }
  if (!locked.empty()) return AddItem(EpicBall, 1, Random::Rules().Pick(locked));
  // No epic ball is left to unlock, so 50 pieces go to one that is owned, or to any unlocked ball
  // if there is no epic one.
  AddItem(BallPiece, kPiecesPerEpicBall,
          owned.empty() ? DrawUnlockedBall() : Random::Rules().Pick(owned));
}

void UIRewardModel::ClaimRewards() const {
  // A copy: each credit refreshes the home, whose listeners may add to this very reward.
  for (const UIRewardItemData& line : std::vector(ItemData)) Credit(line);
}

}  // namespace vantor
