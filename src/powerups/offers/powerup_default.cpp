/*
 * Loads the catalogue of powerups from its table and answers questions about it by type. Each row
 * becomes a `PowerupContainer` at the index of its type, so `GetPowerup` is a plain index and the
 * other lookups go through it. Whether an entry unlocks depends on the ball kind asked about and
 * on the powerups the run holds, which are reached through `GameLink`.
 */
#include "powerups/offers/powerup_default.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/game_link.h"
#include "data/tables/table_reading.h"
#include "foundations/events/event_key.h"

namespace vantor {
namespace {

/// A list of kinds, or "All" for every ball that can join a volley.
std::vector<BallType> ReadKinds(const Document& kinds) {
  if (kinds.IsList()) return kinds.Map(ReadEnum<BallType>);
  kinds.Require(kinds.Text() == "All", "expected a list of ball kinds, or \"All\"");
  std::vector<BallType> all;
  for (int value = 0; value < kBallTypeCount; ++value) {
    const auto kind = static_cast<BallType>(value);
    // These two kinds are left out of "All", so an entry open to every ball still does not unlock
    // through them.
    if (kind != BallType::B_6_1 && kind != BallType::B_8_1) all.push_back(kind);
  }
  return all;
}

PowerupContainer ReadPowerup(const Document& row) {
  PowerupContainer entry;
  entry.Type = ReadEnum<PowerupType>(row["type"]);
  entry.Des = row["text"].Text();
  entry.Rarity = ReadEnum<PowerupRarity>(row["rarity"]);
  entry.Sprite = row["picture"].Text();
  // A missing field leaves its list empty, and an entry with both lists empty counts as basic.
  if (row.Has("balls")) entry.UnlockByBall = ReadKinds(row["balls"]);
  if (row.Has("needs")) entry.UnlockByPowerup = row["needs"].Map(ReadEnum<PowerupType>);
  // `CheckUnlock` needs a matching ball even when "needs" is met, so a row with "needs" but no
  // balls is refused at loading.
  row.Require(entry.IsBasic() || !entry.UnlockByBall.empty(), "no ball would ever unlock it");
  return entry;
}

}  // namespace

bool PowerupContainer::CheckUnlock(BallType ballType) const {
  // The ball must match, but one held powerup out of the needed ones is enough: with two listed,
  // holding either will do.
  return std::ranges::count(UnlockByBall, ballType) > 0 &&
         (UnlockByPowerup.empty() ||
          std::ranges::any_of(UnlockByPowerup, GameLink::Instance().holdsPowerup));
}

const PowerupDefault& DataConstants::PowerupData() { return Load<PowerupDefault>(); }

PowerupDefault::PowerupDefault(const Document& table)
    : Powerup(ReadRowPerKind(table["powerups"], kPowerupTypeCount, ReadPowerup)) {}

const PowerupContainer* PowerupDefault::GetPowerup(PowerupType type) const {
  const auto index = static_cast<std::size_t>(type);
  // The cast turns a negative value into a huge index, so one comparison covers both ends. The
  // pointer refers into `Powerup` and lasts only as long as that vector is unchanged.
  return index < Powerup.size() ? &Powerup[index] : nullptr;
}

std::string PowerupDefault::GetDes(PowerupType type) const {
  const PowerupContainer* entry = GetPowerup(type);
  return entry ? entry->Des : std::string();
}

std::string PowerupDefault::GetSprite(PowerupType type) const {
  const PowerupContainer* entry = GetPowerup(type);
  return entry ? entry->Sprite : std::string();
}

PowerupRarity PowerupDefault::GetRarity(PowerupType type) const {
  const PowerupContainer* entry = GetPowerup(type);
  // Normal is also a real rarity, so this answer alone does not show that the type is unknown.
  return entry ? entry->Rarity : PowerupRarity::Normal;
}

bool PowerupDefault::CheckUnlock(PowerupType type, BallType ballType) const {
  const PowerupContainer* entry = GetPowerup(type);
  return entry && entry->CheckUnlock(ballType);
}

InfoEventSelectItem PowerupDefault::GetInfo(PowerupType type) const {
  // The banner's title and its description carry the same text.
  return {.Des = GetDes(type), .Title = GetDes(type)};
}

std::vector<PowerupType> PowerupDefault::GetAllType() const {
  std::vector<PowerupType> types;
  for (const PowerupContainer& entry : Powerup) types.push_back(entry.Type);
  return types;
}

}  // namespace vantor
