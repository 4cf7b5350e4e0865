#pragma once

#include "data/kinds/ball_type.h"
#include "data/kinds/hero_type.h"
#include "data/tables/iap_container.h"
#include "engine/render/picture.h"

namespace vantor {

/// The pictures of what the shop sells, beyond the resource icons of the kit.
struct SpriteForUI {
  static Picture GetLimitedPackBG(LimitedPackBGType look);
  static Picture GetLimitedPackChest(LimitedPackBGType look);
  static Picture GetBallPiece(BallType type);
  static Picture GetHeroPiece(HeroType type);

  // By the row of the catalogue; rows beyond the last picture share it.

  static Picture GetGemPack(std::size_t row);
  static Picture GetCoinPack(std::size_t row);
  static Picture GetTimePack(std::size_t row);
};

}  // namespace vantor
