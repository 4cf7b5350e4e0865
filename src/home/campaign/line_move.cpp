/*
 * Sends a light round a closed path of points, one tween for each leg. `StartMove` puts it on the
 * first point, and every finished leg starts the next, so it circles until `KillMove` stops the
 * current leg and hides it.
 */
#include "home/campaign/line_move.h"

#include <glm/geometric.hpp>

#include "data/data_dynamic.h"
#include "engine/particles/particles.h"
#include "engine/render/screen.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kStrollingSpeed = 2.5f;

}  // namespace

LineMove& LineMove::Around(Node& node) {
  auto& line = node.Add<LineMove>();
  line.speed = kStrollingSpeed;
  for (const Vec2& corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
    line.tfMove.push_back(node.LocalRect().At(corner));
  }
  Node& effect = kit::Group(node, "Spark", kit::Sized(0));
  line.tfEffect = effect.Add<Particles>("trail/sparks");
  kit::Glow(effect, kit::Sized(90), kit::kGold);
  kit::Icon(effect, "ui/kit/sparkle", kit::Sized(44));
  effect.SetActive(false);
  return line;
}

void LineMove::StartMove() {
  // A light already under way is left alone, or two chains of tweens would pull at it.
  if (DataDynamic::ZoneData().ZoneTutorial() || move.IsActive()) return;
  tfEffect->GetNode().SetLocalPosition(tfMove.front());
  tfEffect->GetNode().SetActive(true);
  tfEffect->Play();
  // The light already stands on point 0, so the first leg leads to point 1.
  MoveTo(1);
}

void LineMove::MoveTo(std::size_t id) {
  Node& light = tfEffect->GetNode();
  const Vec2 point = tfMove[id];
  light.SetLocalRotation(HeadingOf(point - light.LocalPosition()));
  move = Tween::LocalMove(light, point, glm::length(point) * kUnitsPerPixel / speed)
             .Ease(Ease::Linear)
             .OnComplete([this, id] { MoveTo((id + 1) % tfMove.size()); });
}

void LineMove::KillMove() {
  move.Kill();
  tfEffect->GetNode().SetActive(false);
}

}  // namespace vantor
