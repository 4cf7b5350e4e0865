/*
 * Shows progress and prizes on pieces that are built once and then only restyled through chained
 * setters. A bar's fill is a panel inside a groove and sized by anchors, so it follows the
 * groove's width. A reward cell works out its sizes once, from the frame's height at the time it
 * is built.
 */
#include "foundations/kit/displays.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundations/formatting.h"
#include "foundations/screens/ui_hub.h"

namespace vantor::kit {
namespace {

using enum Rarity;
/// By `ResourcesType`.
constexpr std::array<Rarity, kResourcesTypeNames.size()> kResourceTiles = {
    Common, Rare, Epic, Rare, Rare, Epic, Common, Rare, Legend, Common, Legend, Common};

constexpr Colour kShade = Colour::Hex(0x77738c);
/// How far a bar's caption keeps from its ends, in units.
constexpr float kBarCaptionInset = 6;

}  // namespace

ProgressBar& ProgressBar::SetFill(float value) {
  // The comparison is false for NaN as well, so that also empties the bar.
  fill = value > 0 ? std::min(value, 1.f) : 0;
  Node& node = bar->GetNode();
  // Never narrower than its two round ends, which would be squashed.
  const Vec2 groove = node.Parent()->Size();
  // In a groove of 500 x 40 the least share is 0.08: a fill of 0.02 is drawn as 0.08, while
  // `Fill()` still returns 0.02.
  const float least = groove.x > groove.y ? groove.y / groove.x : 0;
  node.SetAnchors({0, 0}, {std::max(fill, least), 1});
  node.SetOffsets({0, 0}, {0, 0});
  // At zero the least width would still show a stub, so the bar is switched off.
  bar->SetEnabled(fill > 0);
  return *this;
}

ProgressBar& ProgressBar::SetText(std::string_view text) {
  caption->SetText(text);
  return *this;
}

ProgressBar& ProgressBar::SetCount(int have, int need) {
  // Needing nothing counts as full, which also avoids dividing by zero. The text is not clamped:
  // 12 of 10 reads "12/10".
  SetFill(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
  return SetText(fmt::format("{}/{}", have, need));
}

ProgressBar& ProgressBar::SetHue(Hue hue) {
  Reskin(*bar, Hued("bar_fill", hue));
  return *this;
}

void ProgressBar::Remap(const CloneMap& map) {
  map.Apply(bar);
  map.Apply(caption);
}

RewardCell::RewardCell(Image& frame) : frame(frame) {
  const float side = frame.GetNode().Size().y;
  // `kit::` is needed because the class's own `Icon()` hides the builder.
  icon = kit::Icon(frame, {}, Centre(0, side * 0.06f, side * 0.66f));
  amount = Text(frame, "", Bottom(0, side * 0.2f, side * 0.88f, std::max(40.f, side * 0.3f)),
                kButton.Sized(std::max(30.f, side * 0.23f)));
  mark = kit::Icon(frame, {}, Centre(0, side * 0.04f, side * 0.58f));
}

RewardCell& RewardCell::Show(ResourcesType type, int count) {
  return Show(ResourceIcon(type), KFormat(count),
              kResourceTiles.at(static_cast<std::size_t>(type)));
}

// Leaves the mark and its shade as they are, so a reused cell needs `Mark` with no picture to
// clear them.
RewardCell& RewardCell::Show(Picture picture, std::string_view text, Rarity rarity) {
  Reskin(*frame, UiHub::GetFrameBall(rarity));
  icon->SetPicture(picture);
  amount->SetText(text);
  return *this;
}

RewardCell& RewardCell::Mark(Picture picture) {
  mark->SetPicture(picture);
  frame->SetTint(picture ? kShade : kWhite);
  icon->SetTint(picture ? kShade : kWhite);
  return *this;
}

void RewardCell::Remap(const CloneMap& map) {
  map.Apply(frame);
  map.Apply(icon);
  map.Apply(amount);
  map.Apply(mark);
}

ProgressBar& Bar(Parent parent, Place place, Hue hue) {
  Node& track = Panel(parent, place, "ui/kit/bar_track").GetNode();
  const float height = track.Size().y;
  // The groove is a node of its own because `SetFill` measures the bar against its parent.
  Image& bar = Panel(Group(track, "Groove", Fill(height / 8)), Fill(), Hued("bar_fill", hue));
  // The round ends leave the letters room enough: a long count keeps the smallest size.
  Label& caption = Text(track, "", Fill(kBarCaptionInset, -8, kBarCaptionInset, -8),
                        kButton.Sized(std::max(30.f, height * 0.66f)));
  return track.Add<ProgressBar>(bar, caption);
}

RewardCell& Reward(Parent parent, Place place) {
  Image& frame = Frame(parent, Common, place);
  return frame.GetNode().Add<RewardCell>(frame);
}

}  // namespace vantor::kit
