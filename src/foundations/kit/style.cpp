/*
 * Turns the kit's enums into picture names and text tags, with each enum value serving as the
 * index into a table of names. The tables must therefore keep the order of their enums: two names
 * swapped would compile and simply show the wrong picture.
 */
#include "foundations/kit/style.h"

#include <fmt/format.h>

#include <array>

#include "engine/engine.h"
#include "foundations/formatting.h"

namespace vantor::kit {
namespace {

constexpr std::array kHueNames = {"gold", "green", "blue", "red", "purple", "grey", "slate"};

// In the order of `Inline`, whose value becomes the number in the tag: `Inline::Gem` is 10, and
// entry 10 here, counted from 0, is "gem".
constexpr std::array kInlineIcons = {"magic_stone",  "magic_stone_grey",
                                     "key_epic",     "stamina",
                                     "crystal_grey", "crystal",
                                     "coin",         "coin_grey",
                                     "key_rare",     "stamina_grey",
                                     "gem",          "gem_grey",
                                     "key_common",   "video"};

// Sized by `kResourcesTypeNames`, so a name too many does not compile. One too few leaves a null
// pointer at the end, so a new type needs its icon here as well.
constexpr std::array<const char*, kResourcesTypeNames.size()> kResourceIcons = {
    "coin",       "gem",      "crystal",  "magic_stone", "ball_piece", "hero_piece",
    "key_common", "key_rare", "key_epic", "stamina",     "epic_ball",  "exp"};

Picture IconNamed(const char* name) { return std::string("ui/icons/") + name; }

/// Looked up once, as every label takes a copy.
struct InlineSheet {
  InlineSheet() {
    for (const char* name : kInlineIcons) pictures.push_back(IconNamed(name));
  }
  std::vector<Picture> pictures;
};

}  // namespace

std::vector<Picture> InlineSprites() { return Engine::Service<InlineSheet>().pictures; }

std::string SpriteTag(Inline sprite) {
  return fmt::format("<sprite={}>", static_cast<int>(sprite));
}

std::string PriceText(Inline currency, int amount) {
  return SpriteTag(currency) + "x" + KFormat(amount);
}

Picture ResourceIcon(ResourcesType type) {
  // A value outside the table makes `at` throw instead of reading past the end.
  return IconNamed(kResourceIcons.at(static_cast<std::size_t>(type)));
}

Picture Hued(std::string_view family, Hue hue) {
  return fmt::format("ui/kit/{}_{}", family, kHueNames.at(static_cast<std::size_t>(hue)));
}

}  // namespace vantor::kit
