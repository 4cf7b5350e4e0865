/*
 * Animates a foot and four toes: Stamp brings them in one after another, and Drum then moves the
 * toes in an endless loop. Both sequences belong to the component, so Stop ends either. Stamp
 * comes first, as it leaves each toe at the low point from which Drum lifts it.
 */
#include "battle/screens/result/result_logo.h"

namespace vantor {
namespace {

constexpr float kStampSeconds = 0.2f;
constexpr float kToeGapSeconds = 0.07f;
constexpr float kDrumSeconds = 0.25f;
constexpr float kDrumUnits = 10;

struct Toe {
  Vec2 rest;
  float degrees;
};
constexpr std::array<Toe, 4> kToes = {
    {{{-115, 35}, 28}, {{-44, 100}, 9}, {{44, 100}, -9}, {{115, 35}, -28}}};

void InsertStamp(const Tween& sequence, float atSeconds, Image& image) {
  // Hidden at once rather than at `atSeconds`, so that no part shows before its turn.
  image.SetAlpha(0);
  image.GetNode().SetScale(3);
  sequence.Insert(atSeconds, Tween::Fade(image, 1, kStampSeconds))
      .Insert(atSeconds, Tween::Scale(image.GetNode(), 1.f, kStampSeconds));
}

}  // namespace

ResultLogo& ResultLogo::Build(kit::Parent parent, kit::Place place) {
  Node& node = kit::Group(parent, "Logo", place);
  auto& logo = node.Add<ResultLogo>();
  logo.imgFoot = kit::Icon(node, "battle/result_foot", kit::Centre(0, -50, 200, 170));
  for (std::size_t i = 0; i < kToes.size(); ++i) {
    logo.imgToes[i] = kit::Icon(node, "battle/result_toe", kit::Sized(84, 104));
    logo.imgToes[i]->GetNode().SetLocalRotation(kToes[i].degrees);
  }
  return logo;
}

Tween ResultLogo::Stamp() {
  Stop();
  const Tween stamping = Tween::Sequence(*this);
  InsertStamp(stamping, 0, *imgFoot);
  for (std::size_t i = 0; i < kToes.size(); ++i) {
    imgToes[i]->GetNode().SetAnchoredPosition(kToes[i].rest - Vec2{0, kDrumUnits});
    // Toes start at 0.07, 0.14, 0.21 and 0.28 seconds, each before the last one has settled; the
    // whole stamp takes 0.48.
    InsertStamp(stamping, static_cast<float>(i + 1) * kToeGapSeconds, *imgToes[i]);
  }
  return stamping;
}

void ResultLogo::Drum() {
  const Tween drumming = Tween::Sequence(*this).Loops(Tween::kForever);
  for (std::size_t i = 0; i < kToes.size(); ++i) {
    Node& toe = imgToes[i]->GetNode();
    // The toes take turns, half a second each. Every toe ends at its low point, so the two-second
    // loop repeats without a jump.
    drumming.Append(Tween::AnchoredMoveY(toe, kToes[i].rest.y + kDrumUnits, kDrumSeconds))
        .Append(Tween::AnchoredMoveY(toe, kToes[i].rest.y - kDrumUnits, kDrumSeconds));
  }
}

}  // namespace vantor
