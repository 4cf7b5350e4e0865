#pragma once

#include "foundations/kit/pieces.h"

namespace vantor::kit {

/// A bar that fills from the left, with a text over its middle. `Tween::Fill` animates it.
class ProgressBar final : public Cloneable<ProgressBar> {
 public:
  ProgressBar(Image& bar, Label& caption) : bar(bar), caption(caption) { SetFill(0); }

  float Fill() const { return fill; }
  /// From 0 to 1; values beyond are clamped.
  ProgressBar& SetFill(float value);
  ProgressBar& SetText(std::string_view text);
  /// Sets both: that share of the bar, and the text "3/10".
  ProgressBar& SetCount(int have, int need);
  /// Gold, green, blue, red or purple.
  ProgressBar& SetHue(Hue hue);
  Label& Caption() const { return *caption; }

  void Remap(const CloneMap& map) override;

 private:
  Ref<Image> bar;
  Ref<Label> caption;
  float fill = 0;
};

/// A tile that shows one prize and its amount. Setters chain.
class RewardCell final : public Cloneable<RewardCell> {
 public:
  explicit RewardCell(Image& frame);

  /// On the tile that suits how precious the resource is.
  RewardCell& Show(ResourcesType type, int count);
  RewardCell& Show(Picture picture, std::string_view text, Rarity rarity = Rarity::Common);
  /// Shades it under a tick.
  RewardCell& SetClaimed(bool on) { return Mark(on ? "ui/icons/tick" : ""); }
  /// Shades it under a picture, such as a padlock; none clears the mark.
  RewardCell& Mark(Picture picture);

  Image& Frame() const { return *frame; }
  Image& Icon() const { return *icon; }
  Label& Amount() const { return *amount; }

  void Remap(const CloneMap& map) override;

 private:
  Ref<Image> frame;
  Ref<Image> icon;
  Ref<Label> amount;
  Ref<Image> mark;
};

/// About 48 high. It starts empty.
ProgressBar& Bar(Parent parent, Place place, Hue hue = Hue::Gold);
/// About 160 square. It starts empty.
RewardCell& Reward(Parent parent, Place place);

}  // namespace vantor::kit
