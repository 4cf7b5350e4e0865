/*
 * Builds the kit's basic containers, pictures and texts as child nodes that `Group` places before
 * their components are added. That order matters: `Reskin`, the ribbon, the pill and the badge
 * read the node's size straight after placing to scale corners, insets and fonts. They do so once,
 * so a piece resized later keeps its old proportions until it is reskinned or built again.
 */
#include "foundations/kit/pieces.h"

#include <algorithm>

#include "foundations/screens/ui_hub.h"

namespace vantor::kit {
namespace {

/// Room inside a list's clip for outlines and red dots.
constexpr float kListPaddingUnits = 12;

Node& LaidOut(Parent parent, const char* name, Place place, Layout::Rules rules) {
  Node& node = Group(parent, name, place);
  node.Add<Layout>(rules);
  return node;
}

float HeightOf(const Component& widget) { return widget.GetNode().Size().y; }

}  // namespace

Node& Group(Parent parent, std::string name, Place place) {
  Node& node = parent.node.AddChild(std::move(name));
  place.ApplyTo(node);
  return node;
}

Node& Sheet(Parent parent, std::string name, int order, SortingLayer layer) {
  Node& node = Group(parent, std::move(name), Sized(kScreenPixels.x, kScreenPixels.y));
  node.Add<Canvas>(order, layer);
  return node;
}

Node& Row(Parent parent, Place place, float spacing) {
  return LaidOut(parent, "Row", place, Layout::Row(spacing));
}

Node& Column(Parent parent, Place place, float spacing) {
  return LaidOut(parent, "Column", place, Layout::Column(spacing));
}

Node& Grid(Parent parent, Place place, int columns, float spacing) {
  return LaidOut(parent, "Grid", place, Layout::Grid(columns, {spacing, spacing}));
}

ScrollView& List(Parent parent, std::string name, Place place, int columns, float spacing) {
  Node& view = Group(parent, std::move(name), place);
  view.Add<ClipMask>();
  ScrollView& scroll = ScrollView::AddTo(view);
  if (columns > 0) {
    scroll.Content().Add<Layout>(
        Layout::Grid(columns, {spacing, spacing}).Padded({0, kListPaddingUnits}).Fitted());
  }
  return scroll;
}

void Reskin(Image& image, Picture picture) {
  image.SetPicture(picture);
  const Vec2 size = image.GetNode().Size();
  // Here the border scale stays as it was, so an image that has no size yet must be reskinned once
  // it has one.
  if (!picture || !picture.IsSliced() || size.x <= 0 || size.y <= 0) return;
  const Vec2 zoom = size / picture.Size();
  const bool stretchesOnlySideways = picture.GetBorders().top == 0;
  // Corners shrink to fit but never grow: a 100 x 100 picture on 200 x 50 gets min(2, 0.5, 1) =
  // 0.5. With no top border the full height is stretched, so the ends take that same zoom, even
  // above 1, to keep their shape.
  image.SetBorderScale(stretchesOnlySideways ? zoom.y : std::min({zoom.x, zoom.y, 1.f}));
}

Image& Panel(Parent parent, Place place, Picture picture, Colour tint) {
  auto& image = Group(parent, "Panel", place).Add<Image>(picture, tint);
  // The picture is set already; this call is for the corner scale, which needs the placed node.
  Reskin(image, picture);
  return image;
}

Image& Icon(Parent parent, Picture picture, Place place) {
  return Group(parent, "Icon", place).Add<Image>(picture).KeepAspect();
}

Image& Dim(Parent parent, float alpha) {
  Node& node = Group(parent, "Dim");
  node.Add<TouchBlocker>();
  return node.Add<Image>(Picture(), kBlack.WithAlpha(alpha));
}

Image& Glow(Parent parent, Place place, Colour colour) {
  Image& glow = Panel(parent, place, "ui/kit/glow", colour);
  glow.SetBlend(Blend::Additive);
  return glow;
}

Image& Frame(Parent parent, Rarity rarity, Place place) {
  return Panel(parent, place, UiHub::GetFrameBall(rarity));
}

Node& RedDot(Parent parent) {
  Node& dot = Icon(parent, "ui/kit/red_dot", TopRight(-10, -10, 44)).GetNode();
  dot.SetName("RedDot");
  // Keeps the dot on its corner when the parent lays out its children, as a row does.
  dot.Add<OutsideLayout>();
  dot.SetActive(false);
  return dot;
}

Label& Text(Parent parent, std::string_view text, Place place, TextStyle style) {
  auto& label = Group(parent, "Text", place).Add<Label>(text, style.size);
  label.SetTint(style.colour);
  label.SetAlign(style.align).SetWrap(style.wraps);
  if (!style.outlined) label.SetOutline(std::nullopt);
  std::vector<Picture> sprites = InlineSprites();
  // The arrow replaces the first inline sprite for this label only, as the list is a copy. The
  // list must not be empty.
  if (style.arrow) sprites.front() = "ui/icons/arrow_gain";
  return label.SetSprites(std::move(sprites));
}

Label& Ribbon(Parent parent, std::string_view title, Place place, Hue hue) {
  const Image& cloth =
      Panel(parent, place, hue == Hue::Red ? "ui/kit/ribbon" : Hued("ribbon", hue));
  // Insets and font are in the picture's own units: a picture 200 high on a ribbon of 150 gives a
  // zoom of 0.75, so side insets of 78 and a font of 49.5.
  const float zoom = HeightOf(cloth) / cloth.GetPicture().Size().y;
  return Text(cloth, title, Fill(104 * zoom, 10 * zoom, 104 * zoom, 46 * zoom),
              kTitle.Sized(66 * zoom));
}

Label& Pill(Parent parent, Picture icon, Place place, std::string_view text) {
  const Image& capsule = Panel(parent, place, "ui/kit/pill");
  const float height = HeightOf(capsule);
  Icon(capsule, icon, Left(height * 0.42f, 0, height * 1.2f));
  // At 64 high the text starts 67.2 in with an icon and 19.2 without. This is settled here, so an
  // icon given later would not move the text.
  return Text(capsule, text, Fill(height * (icon ? 1.05f : 0.3f), 0, height * 0.3f, 0),
              kButton.Sized(height * 0.6f));
}

Label& Badge(Parent parent, std::string_view text, Place place, Hue hue) {
  const Image& tag = Panel(parent, place, Hued("badge", hue));
  const float height = HeightOf(tag);
  return Text(tag, text, Fill(10, 0, 10, height * 0.12f), kButton.Sized(height * 0.56f));
}

Label& Price(Parent parent, Inline currency, int amount, Place place) {
  return Text(parent, PriceText(currency, amount), place, kBody.OneLine());
}

}  // namespace vantor::kit
