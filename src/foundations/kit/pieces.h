#pragma once

#include <string>
#include <string_view>

#include "data/kinds/rarity.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundations/kit/place.h"
#include "foundations/kit/style.h"

namespace vantor::kit {

// Containers.

/// An empty rectangle.
Node& Group(Parent parent, std::string name, Place place = Fill());
/// A canvas of the size of the screen, with an order of its own.
Node& Sheet(Parent parent, std::string name, int order, SortingLayer layer = SortingLayer::UI);
/// These lay out their active children, which are placed with `Sized`.
Node& Row(Parent parent, Place place, float spacing = 16);
Node& Column(Parent parent, Place place, float spacing = 16);
Node& Grid(Parent parent, Place place, int columns, float spacing = 16);
/// A clipped scroller. Its entries go into `Content()`, in so many columns; with none, the caller
/// places them and gives the content its height.
ScrollView& List(Parent parent, std::string name, Place place, int columns = 1, float spacing = 16);

// Pictures. None takes touches but the dim.

/// A picture stretched over its place; a resizable one keeps its corners, scaled to suit.
Image& Panel(Parent parent, Place place, Picture picture = kSlate, Colour tint = kWhite);
/// A picture fitted inside its place; with none, nothing shows.
Image& Icon(Parent parent, Picture picture, Place place);
/// Black over all of the parent, which stops touches.
Image& Dim(Parent parent, float alpha = 0.9f);
/// A soft light, to stand behind something precious.
Image& Glow(Parent parent, Place place, Colour colour = kGold.WithAlpha(0.5f));
/// The tile of a rarity.
Image& Frame(Parent parent, Rarity rarity, Place place);
/// The mark of something new, on the parent's top right corner. It starts switched off.
Node& RedDot(Parent parent);
/// Gives an image another resizable picture, with corners that suit its size.
void Reskin(Image& image, Picture picture);

// Texts. Each returns its label; the ribbon, pill or badge is the parent of the label's node.

/// It wraps and shrinks to fit, and knows the `Inline` sprites.
Label& Text(Parent parent, std::string_view text, Place place, TextStyle style = kBody);
/// A title. Red, gold, blue, purple or green; about 150 high.
Label& Ribbon(Parent parent, std::string_view title, Place place, Hue hue = Hue::Red);
/// A counter: a dark capsule with an icon on its left end. About 64 high.
Label& Pill(Parent parent, Picture icon, Place place, std::string_view text = {});
/// A small tag. Gold, red, green or blue; about 64 high.
Label& Badge(Parent parent, std::string_view text, Place place, Hue hue = Hue::Gold);
/// A currency's picture and an amount.
Label& Price(Parent parent, Inline currency, int amount, Place place);

}  // namespace vantor::kit
