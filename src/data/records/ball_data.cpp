/*
 * Manages the player's balls: their pieces, levels and unlocking, and the combos they are equipped
 * in. CreateBalls fills the collection from the table, and CreateListPlayerBall then picks the
 * combos from it. Changes to pieces go through SetPieceBall when listeners should hear of them,
 * while upgrades and unlocks are reported as task actions.
 */
#include "data/records/ball_data.h"

#include <algorithm>
#include <utility>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/saturate.h"
#include "data/tables/ball_calculator.h"
#include "data/tables/ball_default.h"
#include "platform/log.h"

namespace vantor {

int BallValue::GetDamage() const { return DataConstants::BallData().GetDamage(Type, Level); }

void BallValue::UpgradeLevel() {
  // Reports the level reached, not a step of one, as CountAfter expects for BGL. At the top level
  // nothing is raised or reported.
  if (Level < kMaxLevel) ReportTask(TypeMission::BGL, ++Level);
}

BallValue* BallData::GetBall(BallType type) {
  // The cast turns a negative kind into a huge number, so this one test rejects both ends of the
  // range.
  return static_cast<std::size_t>(type) < Balls.size() ? &Owned(type) : nullptr;
}

const BallValue* BallData::GetBall(BallType type) const {
  return static_cast<std::size_t>(type) < Balls.size() ? &Owned(type) : nullptr;
}

bool BallData::IsUnlocked(BallType type) const {
  const BallValue* ball = GetBall(type);
  return ball && ball->Status == Status::Unlocked;
}

std::vector<BallType> BallData::GetBalls(Status status) const {
  std::vector<BallType> kinds;
  for (const BallValue& ball : Balls) {
    // Kinds that the table marks as ignored are left out, whatever their status.
    if (ball.Status == status && !DataConstants::BallData().IsIgnoreBall(ball.Type)) {
      kinds.push_back(ball.Type);
    }
  }
  return kinds;
}

const BallSet& BallData::BallEquip() const {
  // An index without a combo throws here.
  return ListCombo.at(DataDynamic::PlayerData().BallCombo);
}

bool BallData::CheckComboContainBall(BallType type, int level) const {
  return std::ranges::count(BallEquip(), type) > 0 && GetLevel(type) >= level;
}

std::vector<Rarity> BallData::ListBallRarity() const {
  return BallCalculator::CurrentListRarity(BallEquip());
}

void BallData::AddPieceBall(BallType type, int quantity) {
  // An unknown kind is logged and changes nothing. A negative quantity spends pieces, as
  // UpgradeBall does.
  if (const BallValue* ball = GetBall(type)) {
    SetPieceBall(type, AddToCount(ball->BallPiece, quantity));
  } else {
    Log::Info("AddPieceBall Error {}", NameOf(type));
  }
}

void BallData::SetPieceBall(BallType type, int quantity) {
  Owned(type).BallPiece = quantity;
  Announce(StateChange::BallPieces);
}

void BallData::UnlockBall(BallType type) {
  BallValue& ball = Owned(type);
  // Written directly, so no BallPieces change is announced.
  ball.BallPiece = 0;
  ball.Status = Status::Unlocked;
  ReportTask(TypeMission::GNB, 1);
}

// Unlike UnlockBall, this keeps the pieces, reports no task and ignores an unknown kind. It also
// lifts a level below 1 to 1.
void BallData::UnLockBall(BallType type) {
  BallValue* ball = GetBall(type);
  if (!ball) return;
  ball->Status = Status::Unlocked;
  ball->Level = std::max(ball->Level, 1);
}

void BallData::UpgradeBall(BallType type, int pieces) {
  Owned(type).UpgradeLevel();
  AddPieceBall(type, -pieces);
}

void BallData::ClearBallData() {
  // Listeners are not told of this change.
  for (BallValue& ball : Balls) ball.BallPiece = 0;
}

void BallData::CreateBalls() {
  Balls.clear();
  for (const BallContainer& row : DataConstants::BallData().Ball) {
    const bool starting = std::ranges::count(kStartingBallSet, row.Type) > 0;
    Balls.push_back({.Type = row.Type, .Status = starting ? Status::Unlocked : Status::Lock});
  }
}

void BallData::CreateListPlayerBall() {
  // The starting set supplies only the size here, since just the slots filled below are copied.
  BallSet firstUnlocked = kStartingBallSet;
  std::size_t filled = 0;
  for (const BallValue& ball : Balls) {
    // Stopping at a full set keeps the write below within its bounds.
    if (filled == firstUnlocked.size()) break;
    if (ball.Type != BallType::B_0 && ball.Status == Status::Unlocked) {
      firstUnlocked[filled++] = ball.Type;
    }
  }
  // Too few unlocked kinds leave the remaining slots as they are.
  for (BallSet& set : ListCombo) std::copy_n(firstUnlocked.begin(), filled, set.begin());
}

void BallData::SetComboDefault() {
  for (BallSet& set : ListCombo) {
    for (std::size_t slot = 0; slot < set.size(); ++slot) {
      // Slot 0 gets kind number 1, slot 1 number 2 and so on, without asking whether they are
      // unlocked.
      set[slot] = static_cast<BallType>(slot + 1);
    }
  }
}

}  // namespace vantor
