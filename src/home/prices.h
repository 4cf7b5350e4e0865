#pragma once

#include "foundations/kit/controls.h"
#include "foundations/kit/style.h"

namespace vantor {

/// The two pictures of a currency in a price.
struct Currency {
  kit::Inline within;
  kit::Inline beyond;

  kit::Inline Sprite(bool canBuy) const { return canBuy ? within : beyond; }
};

inline constexpr Currency kInCoins{kit::Inline::Coin, kit::Inline::CoinGrey};
inline constexpr Currency kInGems{kit::Inline::Gem, kit::Inline::GemGrey};
inline constexpr Currency kInCrystals{kit::Inline::Crystal, kit::Inline::CrystalGrey};
inline constexpr Currency kInStones{kit::Inline::MagicStone, kit::Inline::MagicStoneGrey};

/// Writes a price in full on a button, which is grey and locked unless the player can buy.
inline void Offer(kit::SlabButton& button, Currency currency, int price, bool canBuy) {
  button.SetPrice(kit::SpriteTag(currency.Sprite(canBuy)) + "x" + std::to_string(price));
  button.SetUsable(canBuy);
}

}  // namespace vantor
