#pragma once

#include "engine/ui/check_box.h"
#include "foundations/kit/pieces.h"
#include "foundations/widgets/ui_button.h"

namespace vantor::kit {

/// A slab with a caption, and room for an icon beside it and a price line under it. Setters chain.
class SlabButton final : public Cloneable<SlabButton, UIButton> {
 public:
  SlabButton(Image& slab, Hue hue);

  SlabButton& SetCaption(std::string_view text);
  /// An empty text takes the line away.
  SlabButton& SetPrice(std::string_view text);
  SlabButton& SetPrice(Inline currency, int amount) {
    return SetPrice(PriceText(currency, amount));
  }
  /// Left of the text, or in the middle if there is none.
  SlabButton& SetIcon(Picture picture);
  SlabButton& SetHue(Hue hue);

  Image& Face() const { return *slab; }
  Label& Caption() const { return *caption; }
  Label& PriceLine() const { return *price; }

  void Remap(const CloneMap& map) override;

 private:
  SlabButton& PlaceContents();

  Ref<Image> slab;
  Ref<Image> icon;
  Ref<Label> caption;
  Ref<Label> price;
};

/// One of a row of tabs. Its owner says which is selected.
class TabButton final : public Cloneable<TabButton, UIButton> {
 public:
  TabButton(Image& face, Label& caption) : face(face), caption(caption) { SetSelected(false); }

  void SetSelected(bool on);
  Label& Caption() const { return *caption; }

  void Remap(const CloneMap& map) override;

 private:
  Ref<Image> face;
  Ref<Label> caption;
};

// `name` is what scripts tap. Nothing to tap should be under 88 on a side.

/// About 380 x 130, or 150 high with a price.
SlabButton& Slab(Parent parent, std::string name, std::string_view caption, Place place,
                 Hue hue = Hue::Gold);
/// A round button with an icon.
UIButton& RoundButton(Parent parent, std::string name, Picture icon, Place place,
                      Hue hue = Hue::Blue);
/// A tile with an icon, and a caption under it: the home page's side buttons. About 130 square.
UIButton& TileButton(Parent parent, std::string name, Picture icon, std::string_view caption,
                     Place place);
/// The red cross, named "Close". It does nothing until it is given a listener.
UIButton& CloseButton(Parent parent, Place place = TopRight(-18, -18, 96));
/// About 100 high.
TabButton& Tab(Parent parent, std::string name, std::string_view caption, Place place);
/// A sliding switch, 176 x 88.
CheckBox& Toggle(Parent parent, std::string name, Place place);
/// A box with a tick, 88 square.
CheckBox& TickBox(Parent parent, std::string name, Place place);

/// Make anything that has been built into a button, and give its node that name.
UIButton& Tappable(Parent widget, std::string name);
HoldButton& Holdable(Parent widget, std::string name);

}  // namespace vantor::kit
