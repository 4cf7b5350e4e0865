/*
 * Builds buttons, tabs and switches by drawing a picture from the kit's pieces, then adding the
 * touch control to that picture's own node through `AddControl`. The place comes before the
 * control, because touch margins, icon sizes and fonts are worked out from the node's size at that
 * moment. A slab arranges its contents again after each change of text or icon, while a tab only
 * changes its look.
 */
#include "foundations/kit/controls.h"

#include <algorithm>

namespace vantor::kit {
namespace {

constexpr float kLeastTouchUnits = 88;
constexpr float kSlabLipUnits = 17;
constexpr float kSlabPictureHeight = 112;

/// Adds a control that takes touches over at least a finger's width, however small it looks.
template <class Control, class... Args>
Control& AddControl(Parent widget, std::string name, Args&&... args) {
  widget.node.SetName(std::move(name));
  auto& control = widget.node.Add<Control>(std::forward<Args>(args)...);
  const Vec2 size = widget.node.Size();
  const float side = std::min(size.x, size.y);
  // A shorter side of 60 gets a margin of (88 - 60) / 2 = 14, and 88 or more gets none. A node
  // without a size is left alone.
  if (side > 0) control.SetTouchMargin(std::max(0.f, (kLeastTouchUnits - side) / 2));
  return control;
}

CheckBox& Switch(Parent parent, std::string name, Place place, Picture off, Picture on) {
  const Image& base = Icon(parent, off, place);
  return AddControl<CheckBox>(base, std::move(name), Icon(base, on, Fill()).GetNode());
}

}  // namespace

// The icon and both texts exist from the start, empty and stretched over the slab, so setters need
// not create them. They are put in position only once a setter calls `PlaceContents`, as `Slab`
// does by setting the caption.
SlabButton::SlabButton(Image& slab, Hue hue)
    : slab(slab),
      icon(Icon(slab, {}, Fill())),
      caption(Text(slab, "", Fill(), kButton)),
      price(Text(slab, "", Fill(), kButton)) {
  SetHue(hue);
}

SlabButton& SlabButton::SetCaption(std::string_view text) {
  caption->SetText(text);
  return PlaceContents();
}

SlabButton& SlabButton::SetPrice(std::string_view text) {
  price->SetText(text);
  return PlaceContents();
}

SlabButton& SlabButton::SetIcon(Picture picture) {
  icon->SetPicture(picture);
  return PlaceContents();
}

SlabButton& SlabButton::SetHue(Hue hue) {
  Reskin(*slab, Hued("button", hue));
  return *this;
}

SlabButton& SlabButton::PlaceContents() {
  const Vec2 size = slab->GetNode().Size();
  // The lip is the lower edge that the contents keep off. It shrinks on slabs under 112 high but
  // never grows: 84 high gives 17 * 0.75 = 12.75, and 130 high gives 17, leaving a face of 113.
  const float lip = kSlabLipUnits * std::min(1.f, size.y / kSlabPictureHeight);
  const float face = size.y - lip;
  const bool hasCaption = !caption->Text().empty();
  const bool hasPrice = !price->Text().empty();

  const float margin = std::min(24.f, size.x * 0.08f);
  const float iconSide = std::min(face, size.x) * 0.7f;
  (hasCaption || hasPrice ? Left(margin + iconSide / 2, lip / 2, iconSide)
                          : Centre(0, lip / 2, iconSide))
      .ApplyTo(icon->GetNode());

  const float left = icon->GetPicture() ? margin + iconSide + 4 : margin;
  if (hasCaption && hasPrice) {
    // The caption's box spans 8% to 58% of the face and the price's 54% to 96%, with the lip added
    // to both lower insets.
    Fill(left, face * 0.08f, margin, lip + face * 0.42f).ApplyTo(caption->GetNode());
    Fill(left, face * 0.54f, margin, lip + face * 0.04f).ApplyTo(price->GetNode());
    caption->SetFontSize(face * 0.42f);
    price->SetFontSize(std::clamp(face * 0.3f, 30.f, 48.f));
  } else {
    // At most one of the two has text here, so both can take the same box.
    for (const Ref<Label>& line : {caption, price}) {
      Fill(left, 4, margin, lip).ApplyTo(line->GetNode());
      line->SetFontSize(std::max(30.f, face * 0.49f));
    }
  }
  return *this;
}

// Each `Ref` goes through the map so that a clone works on its own pieces. A new `Ref` member
// needs its line here too.
void SlabButton::Remap(const CloneMap& map) {
  UIButton::Remap(map);
  map.Apply(slab);
  map.Apply(icon);
  map.Apply(caption);
  map.Apply(price);
}

// Stores nothing and leaves the other tabs alone, so the owner must also unselect the previous
// one.
void TabButton::SetSelected(bool on) {
  Reskin(*face, on ? "ui/kit/tab_on" : "ui/kit/tab_off");
  caption->SetTint(on ? kWhite : kMist);
}

void TabButton::Remap(const CloneMap& map) {
  UIButton::Remap(map);
  map.Apply(face);
  map.Apply(caption);
}

SlabButton& Slab(Parent parent, std::string name, std::string_view caption, Place place, Hue hue) {
  Image& slab = Panel(parent, place);
  return AddControl<SlabButton>(slab, std::move(name), slab, hue).SetCaption(caption);
}

UIButton& RoundButton(Parent parent, std::string name, Picture icon, Place place, Hue hue) {
  const Image& disc = Icon(parent, Hued("round", hue), place);
  const float side = disc.GetNode().Size().y;
  Icon(disc, icon, Centre(0, side * 0.04f, side * 0.58f));
  return Tappable(disc, std::move(name));
}

UIButton& TileButton(Parent parent, std::string name, Picture icon, std::string_view caption,
                     Place place) {
  const Image& tile = Panel(parent, place, kTile);
  const Vec2 size = tile.GetNode().Size();
  Icon(tile, icon, Centre(0, size.y * 0.06f, size.y * 0.76f));
  // The caption's box is 36 wider than the tile, so long words may stick out 18 on either side.
  Text(tile, caption, Bottom(0, -4, size.x + 36, 44), kSmall.OneLine());
  return Tappable(tile, std::move(name));
}

UIButton& CloseButton(Parent parent, Place place) {
  return Tappable(Icon(parent, "ui/kit/close", place), "Close");
}

TabButton& Tab(Parent parent, std::string name, std::string_view caption, Place place) {
  Image& face = Panel(parent, place);
  Label& label = Text(face, caption, Fill(14, 10, 14, 0), kButton.Sized(44));
  return AddControl<TabButton>(face, std::move(name), face, label);
}

CheckBox& Toggle(Parent parent, std::string name, Place place) {
  return Switch(parent, std::move(name), place, "ui/kit/toggle_off", "ui/kit/toggle_on");
}

CheckBox& TickBox(Parent parent, std::string name, Place place) {
  return Switch(parent, std::move(name), place, "ui/kit/check_box", "ui/kit/check_mark");
}

UIButton& Tappable(Parent widget, std::string name) {
  return AddControl<UIButton>(widget, std::move(name));
}

HoldButton& Holdable(Parent widget, std::string name) {
  return AddControl<HoldButton>(widget, std::move(name));
}

}  // namespace vantor::kit
