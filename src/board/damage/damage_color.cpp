/*
 * Shows a floating number for a hit, a wound to the hero or a heal. Each entry point picks text,
 * size and colour and hands them to Show, which resets the pooled label and starts the tween
 * sequence in Float. The sequence ends by recycling the number. The outer node carries the motion,
 * and the text inside it carries a small offset of its own.
 */
#include "board/damage/damage_color.h"

#include "board/damage/damage_ball.h"
#include "board/damage/damage_color_data.h"
#include "board/geometry.h"
#include "data/data_constants.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundations/formatting.h"
#include "foundations/pools/pool_manager.h"

namespace vantor {
namespace {

constexpr float kPixelsPerPoint = 8;
constexpr float kLargestHealPoints = 4.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.15f;
constexpr float kPopScale = 2.25f;
/// A hit's number leans toward the middle, to stay on the screen while it is large.
constexpr float kInwardShare = 0.11f;
/// Keeps a run of hits on one enemy from printing over each other.
constexpr Vec2 kScatter{0.3f, 0.2f};
constexpr Colour kHeroHurt{1, 0, 0, 1};

// Adds a fifth, cut to whole points: 5.5 grows by 1 to 6.5, while 4.5 would grow by 0.9 and so
// stays as it is.
float Enlarged(float points) { return points + std::trunc(points * 0.2f); }

void BuildNumber(Node& node) {
  Node& text = node.AddChild("Text");
  auto& label = text.Add<Label>().InWorld(BoardOrder::kNumbers);
  Node& marker = text.AddChild("Headshot");
  marker.SetLocalPosition({0, 0.36f});
  marker.Add<Sprite>("ui/icons/skull", Vec2{0.4f, 0.4f}, BoardOrder::kNumbers);
  node.Add<DamageColor>(label, marker);
}

}  // namespace

const Template& DamageColor::Prefab() {
  static const Template prefab{"DamageNumber", BuildNumber};
  return prefab;
}

float DamageColor::FontSize(int damage, bool headShot, bool isBoss) {
  // Must run from the highest amount down, since the first match wins. The limits are exclusive:
  // 1000 gives 4.5 points and 1001 gives 4.7; a boss hit for 12000 gives 5.5 + 2 = 7.5.
  constexpr std::pair<int, float> kPointsAbove[] = {
      {10000, 5.5f}, {5000, 5.3f}, {3000, 5.1f}, {2000, 4.9f}, {1000, 4.7f}};
  if (headShot) return 4;
  const float bossBonus = isBoss ? 2 : 0;
  for (const auto& [amount, points] : kPointsAbove) {
    if (damage > amount) return points + bossBonus;
  }
  return 4.5f + bossBonus;
}

DamageColor::DamageColor(Label& text, Node& headshotMarker) : txt(&text), gCrit(headshotMarker) {}

void DamageColor::CreatDamage(const DamageBall& hit) {
  const float points = FontSize(hit.Damage, hit.HeadShot, hit.IsBoss);
  if (hit.HeadShot) {
    Show("HEADSHOT", points, kBlack, hit.Position);
    // Show hides the marker and sets the usual outline, so the headshot's own look has to come
    // after it.
    txt->SetOutline(kWhite);
    gCrit->SetActive(true);
  } else {
    Show("-" + KFormat(hit.Damage), hit.isCrit ? Enlarged(points) : points,
         DataConstants::DamageColorData().Of(hit.ballType).ballColor, hit.Position);
  }
  Random& random = Random::Looks();
  const Vec2 scatter{random.Range(-kScatter.x, kScatter.x), random.Range(-kScatter.y, kScatter.y)};
  // Has to follow Show, which sets this offset to zero. A hit at x = 2 moves its text 0.22 to the
  // left, one at x = -2 as far to the right, before the scatter.
  txt->GetNode().SetLocalPosition(scatter - Vec2{kInwardShare * hit.Position.x, 0});
}

void DamageColor::CreatDamageEnemy(int damage, Vec2 position) {
  Show("-" + KFormat(damage), FontSize(damage), kHeroHurt, position);
}

void DamageColor::CreateHPText(int hp, Vec2 position, float smallestPoints) {
  Show("+" + KFormat(hp), Random::Looks().Range(smallestPoints, kLargestHealPoints),
       DataConstants::DamageColorData().cHP, position);
}

void DamageColor::Show(std::string_view text, float points, Colour colour, Vec2 position) {
  gCrit->SetActive(false);
  txt->SetText(text).SetFontSize(std::round(points * kPixelsPerPoint)).SetOutline(kInk);
  txt->SetTint(colour);
  txt->GetNode().SetLocalPosition({0, 0});
  Float(position);
}

void DamageColor::Float(Vec2 position) {
  Node& node = GetNode();
  // Whole steps from -2 to 2, so the drift is one of five values between -0.3 and 0.3.
  const float drift = 0.15f * static_cast<float>(Random::Looks().Range(-2, 3));
  node.SetPosition(position + Vec2{0, 1});
  node.SetScale(0);
  // The steps run one after another: 0.2 s to grow, 0.05 s to drift, 0.1 s to settle at normal
  // size, 0.15 s to hold and 0.1 s to vanish, 0.6 s in all.
  Tween::Sequence(node)
      .Append(Tween::Scale(node, kPopScale, kPopSeconds).Ease(Ease::Linear))
      .Append(Tween::Move(node, position + Vec2{drift, 1.15f}, kPopSeconds / 4).Ease(Ease::Linear))
      .Append(Tween::Scale(node, 1.f, kPopSeconds / 2).Ease(Ease::Linear))
      .AppendInterval(kHoldSeconds)
      .Append(Vanish(position))
      .OnComplete([this] { SetPoolObject(); });
}

Tween DamageColor::Vanish(Vec2 position) {
  // Shrinks, sinks back and fades in one tween rather than three side by side, as a thousand
  // numbers may be showing; each goes from where it is when the tween starts, as a tween of its
  // own would.
  vanishing.to = position;
  return Tween::Fill(*this, 1, kPopSeconds / 2).Ease(Ease::Linear);
}

// More than a getter: the tween reads its start value here, and that is the moment at which the
// current scale, place and opacity are stored. Calling it midway would restart the blend from
// there.
float DamageColor::Fill() {
  const Node& node = GetNode();
  vanishing.scale = node.Scale();
  vanishing.place = node.Position();
  vanishing.alpha = txt->Alpha();
  return 0;
}

void DamageColor::SetFill(float share) {
  const auto towards = [share](auto from, auto to) {
    // The end value is returned as it is, so rounding cannot leave a trace of scale or opacity. At
    // a share of 0.25, a scale of 1 becomes 0.75.
    return share == 1 ? to : from + (to - from) * share;
  };
  Node& node = GetNode();
  node.SetScale(towards(vanishing.scale, Vec2{0, 0}));
  node.SetPosition(towards(vanishing.place, vanishing.to));
  txt->SetAlpha(towards(vanishing.alpha, 0.f));
}

void DamageColor::SetPoolObject() { Recycle(*this); }

}  // namespace vantor
