/*
 * Turns catalogue rows and kinds into pictures. Those of the packs are named by a family and an
 * entry of a fixed list, while balls and heroes bring theirs from their own tables.
 */
#include "shop/offers/sprite_for_ui.h"

#include <algorithm>
#include <span>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"

namespace vantor {
namespace {

// In the numeric order of LimitedPackBGType, whose value is the index.
constexpr const char* kPackLooks[] = {"newbie", "adventurer", "champion", "royal"};
constexpr const char* kGemPacks[] = {"few", "pile", "pouch", "barrel", "chest", "cart"};
constexpr const char* kCoinPacks[] = {"stack", "sack", "chest"};
constexpr const char* kTimePacks[] = {"free", "small", "medium", "large", "huge", "grand"};

Picture OfFamily(const std::string& family, std::span<const char* const> names, std::size_t row) {
  // Coin row 9 is cut to 2 and gives "shop/coins_chest". A list needs at least one name, as size()
  // - 1 would wrap round at zero.
  return "shop/" + family + "_" + names[std::min(row, names.size() - 1)];
}

}  // namespace

Picture SpriteForUI::GetLimitedPackBG(LimitedPackBGType look) {
  return OfFamily("pack_back", kPackLooks, static_cast<std::size_t>(look));
}

Picture SpriteForUI::GetLimitedPackChest(LimitedPackBGType look) {
  return OfFamily("pack_chest", kPackLooks, static_cast<std::size_t>(look));
}

Picture SpriteForUI::GetBallPiece(BallType type) {
  return DataConstants::BallData().GetBall(type).SpriteInGame;
}

Picture SpriteForUI::GetHeroPiece(HeroType type) {
  return DataConstants::HeroDefault().GetHero(type).SpriteIcon;
}

Picture SpriteForUI::GetGemPack(std::size_t row) { return OfFamily("gems", kGemPacks, row); }
Picture SpriteForUI::GetCoinPack(std::size_t row) { return OfFamily("coins", kCoinPacks, row); }
Picture SpriteForUI::GetTimePack(std::size_t row) { return OfFamily("time_pack", kTimePacks, row); }

}  // namespace vantor
