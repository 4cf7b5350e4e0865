/*
 * Shows an enemy's HP as a bar with a number, and a cannon's countdown as a badge on that gauge.
 * The gauge reads the model after its HP has changed, and then either sets the bar at once or lets
 * it run to the new value. The tweens of both bar and number belong to the bar's sprite, so a new
 * change stops whatever still runs there.
 */
#include "enemies/looks/enemy_gauge.h"

#include "enemies/enemy_model.h"
#include "enemies/looks/enemy_layers.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "foundations/decor/world_bar.h"
#include "foundations/formatting.h"

namespace vantor {
namespace {

constexpr float kDrainSeconds = 0.2f;
constexpr float kRefillSeconds = 0.15f;

/// The size and place of a gauge, in world units and pixels of type.
struct GaugeShape {
  Vec2 place;
  float width;
  /// Of the interface's own bar.
  float thickness;
  float fontSize;
  /// From the bar.
  Vec2 counterPlace;
};

// Units first, then bosses, whose bar is about twice as wide and hangs lower under the larger
// figure.
constexpr GaugeShape kUnitGauge{{0, -0.6f}, 1.16f, 0.54f, 29, {0.48f, 1.08f}};
constexpr GaugeShape kBossGauge{{0, -1.28f}, 2.4f, 0.75f, 38, {1.08f, 2.36f}};

}  // namespace

EnemyGauge& EnemyGauge::Build(Node& enemy, bool isBoss) {
  const GaugeShape& shape = isBoss ? kBossGauge : kUnitGauge;
  Node& node = enemy.AddChild("Hp");
  node.SetLocalPosition(shape.place);

  Sprite& fill = AddWorldBar(node.AddChild("Bar"), "ui/kit/bar_fill_red", shape.width,
                             shape.thickness, EnemyLayer::kBarTrack, EnemyLayer::kBarFill);
  auto& number =
      node.AddChild("Number").Add<Label>("", shape.fontSize).InWorld(EnemyLayer::kNumber);
  return node.Add<EnemyGauge>(fill, number);
}

EnemyGauge::EnemyGauge(Sprite& bar, Label& number) : spHp(bar), txtHp(number) {}

void EnemyGauge::Show(const EnemyModel& model) {
  // Undoes Hide, which switches off the whole node with the bar, the number and any counter.
  GetNode().SetActive(true);
  TextHp(model.data.Hp);
  spHp->SetFill(model.GetProgessHp());
}

void EnemyGauge::Drain(const EnemyModel& model) {
  // Comes before the text, since it also stops a count left by a heal, which would otherwise write
  // over the new number.
  MoveBar(model, kDrainSeconds);
  TextHp(model.data.Hp);
}

void EnemyGauge::Refill(int hpBefore, const EnemyModel& model) {
  MoveBar(model, kRefillSeconds);
  // The count is tied to the bar's sprite, so it has to start after MoveBar, whose KillOf would
  // end it. With 40 HP before and 100 now, the number runs from 40 to 100 while the bar fills.
  Tween::Count(*spHp, hpBefore, model.data.Hp, kRefillSeconds, [this](int hp) { TextHp(hp); });
}

void EnemyGauge::Hide() { GetNode().SetActive(false); }

void EnemyGauge::MoveBar(const EnemyModel& model, float seconds) {
  Tween::KillOf(*spHp);
  Tween::Fill(*spHp, model.GetProgessHp(), seconds);
}

void EnemyGauge::TextHp(int hp) { txtHp->SetText(KFormat(hp)); }

RoundCounter& RoundCounter::Build(EnemyGauge& gauge, bool isBoss) {
  Node& node = gauge.GetNode().AddChild("Counter");
  // The place is relative to the gauge, not to the enemy, because the counter is the gauge's
  // child.
  node.SetLocalPosition((isBoss ? kBossGauge : kUnitGauge).counterPlace);
  node.SetScale(isBoss ? 1.15f : 0.8f);
  auto& frame = node.Add<Sprite>(Picture(), EnemyLayer::kBarTrack);
  auto& digit = node.AddChild("Digit").Add<Label>("", 40).InWorld(EnemyLayer::kNumber);
  return node.Add<RoundCounter>(frame, digit);
}

RoundCounter::RoundCounter(Sprite& frame, Label& digit) : srFrame(frame), txtRound(digit) {}

void RoundCounter::Show(int round) {
  // The badge shows one more than the moves to come: round 2 reads 3 on the waiting picture, and
  // round 0 reads 1 on the ready one.
  srFrame->SetPicture(round == 0 ? "enemies/counter-ready" : "enemies/counter-waiting");
  txtRound->SetText(std::to_string(round + 1));
}

}  // namespace vantor
