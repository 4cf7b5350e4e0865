/*
 * Makes sparkles brighten, shrink away and reappear elsewhere, in an endless chain where the end
 * of one tween sequence starts the next. `BlingHub` lays the sparkles out as children of its own
 * node, collects them on the first play and passes starts and stops on to them. Disabling a
 * sparkle kills its sequence, so it needs another `StartAnim` to go on.
 */
#include "foundations/decor/bling.h"

#include "engine/math/random.h"
#include "foundations/kit/pieces.h"

namespace vantor {
namespace {

constexpr float kSparkleUnits = 26;
constexpr float kBrightenSeconds = 0.5f;
constexpr int kWanderUnits = 25;
/// Turning by it spreads any number of points evenly round a circle.
constexpr float kGoldenAngleDegrees = 137.5f;

}  // namespace

Bling::Bling(Image& image) : imgBling(image), posDefault(image.GetNode().AnchoredPosition()) {}

void Bling::StartAnim() {
  sequence.Kill();
  GetNode().SetScale(1);
  imgBling->SetAlpha(0);
  // Drawn once per start and kept for all its rounds, so sparkles started together soon fall out
  // of step.
  waitSeconds = Random::Looks().Range(0.5f, 1.f);
  shrinkSeconds = Random::Looks().Range(0.2f, 0.5f);
  Twinkle();
}

// Each round is a new sequence, because a looping one would rewind the scale that `Reappear` drew.
void Bling::Twinkle() {
  sequence = Tween::Sequence(*this)
                 .AppendInterval(waitSeconds)
                 .Append(Tween::Fade(*imgBling, 1, kBrightenSeconds))
                 .Append(Tween::Scale(GetNode(), 0.f, shrinkSeconds))
                 .OnComplete([this] { Reappear(); });
}

void Bling::Reappear() {
  GetNode().SetScale(static_cast<float>(Random::Looks().Range(2, 4)));
  imgBling->SetAlpha(0);
  const int wander = Random::Looks().Range(-kWanderUnits, kWanderUnits);
  // The offset is taken from the first position, not the current one, so rounds never add up to a
  // drift. One number moves both axes, which keeps the sparkle on a diagonal through its place.
  GetNode().SetAnchoredPosition(posDefault + static_cast<float>(wander));
  Twinkle();
}

BlingHub& BlingHub::Build(Node& over, int count) {
  Node& node = kit::Group(over, "Sparkles");
  node.Add<OutsideLayout>();
  for (int i = 0; i < count; ++i) {
    // Four sparkles stand at 30, 167.5, 305 and 442.5 degrees, the last being the same as 82.5.
    const kit::Anchor spot{0.5f +
                           0.36f * DirectionOf(30 + kGoldenAngleDegrees * static_cast<float>(i))};
    Image& sparkle = kit::Icon(node, "ui/kit/sparkle", spot(0, 0, kSparkleUnits));
    sparkle.SetAlpha(0);
    sparkle.GetNode().Add<Bling>(sparkle);
  }
  return node.Add<BlingHub>();
}

void BlingHub::GetBlings() {
  blings.clear();
  for (const Ref<Node>& child : GetNode().Children()) {
    if (auto* bling = child->Get<Bling>()) blings.emplace_back(bling);
  }
}

void BlingHub::PlayAnim() {
  // Children added later are not noticed while the list has entries; call `GetBlings` to collect
  // them.
  if (blings.empty()) GetBlings();
  // Null references are dropped first, because the loop dereferences each one.
  std::erase(blings, nullptr);
  for (const Ref<Bling>& bling : blings) bling->StartAnim();
}

void BlingHub::KillAnim() {
  std::erase(blings, nullptr);
  for (const Ref<Bling>& bling : blings) bling->KIllAnim();
}

}  // namespace vantor
