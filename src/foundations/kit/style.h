#pragma once

#include <string>
#include <vector>

#include "data/kinds/resources_type.h"
#include "engine/text/label.h"

namespace vantor::kit {

/// Gold is the main action, green claims, blue is neutral, red leaves and grey is locked.
enum class Hue { Gold, Green, Blue, Red, Purple, Grey, Slate };

inline constexpr Colour kGold = Colour::Hex(0xffd23c);
inline constexpr Colour kGreen = Colour::Hex(0x6fdc4a);
inline constexpr Colour kBlue = Colour::Hex(0x45a8ff);
inline constexpr Colour kRed = Colour::Hex(0xff6459);
inline constexpr Colour kMist = Colour::Hex(0xc9c4f2);

/// Resizable panels: two for popups, a sunken well for each, a flat note, a list row and a bar.
inline constexpr const char* kSlate = "ui/kit/panel_slate";
inline constexpr const char* kCream = "ui/kit/panel_cream";
inline constexpr const char* kWell = "ui/kit/panel_well";
inline constexpr const char* kCreamWell = "ui/kit/panel_well_cream";
inline constexpr const char* kNote = "ui/kit/panel_note";
inline constexpr const char* kTile = "ui/kit/panel_row";
inline constexpr const char* kStrip = "ui/kit/panel_strip";

/// How a text looks: `kit::kBody.Sized(48).Tinted(kit::kGold).Left()`.
struct TextStyle {
  float size = 40;
  Colour colour = kWhite;
  bool outlined = true;
  Align align = Align::Centre;
  bool wraps = true;
  /// `<sprite=0>` is the arrow of a gain instead of the magic stone.
  bool arrow = false;

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Tinted(Colour value) const { return With(&TextStyle::colour, value); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
  constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
  constexpr TextStyle WithArrow() const { return With(&TextStyle::arrow, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

inline constexpr TextStyle kTitle{.size = 70, .wraps = false};
inline constexpr TextStyle kButton{.size = 56, .wraps = false};
inline constexpr TextStyle kBody{};
inline constexpr TextStyle kSmall{.size = 32};
/// Plain dark letters, for cream panels.
inline constexpr TextStyle kInked{.colour = kInk, .outlined = false};

/// What `<sprite=n>` shows in a text of the kit. A grey picture marks a price that is out of reach.
enum class Inline {
  MagicStone,
  MagicStoneGrey,
  EpicKey,
  Stamina,
  CrystalGrey,
  Crystal,
  Coin,
  CoinGrey,
  RareKey,
  StaminaGrey,
  Gem,
  GemGrey,
  CommonKey,
  Video
};

std::vector<Picture> InlineSprites();
/// "<sprite=10>".
std::string SpriteTag(Inline sprite);
/// "<sprite=10>x20", with the amount in short form.
std::string PriceText(Inline currency, int amount);

Picture ResourceIcon(ResourcesType type);
/// A kit picture in a hue: `Hued("button", Hue::Gold)` is "ui/kit/button_gold".
Picture Hued(std::string_view family, Hue hue);

}  // namespace vantor::kit
