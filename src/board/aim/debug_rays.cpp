/*
 * Draws one flight and its rebound as coloured lines for developers. Show clears the last drawing
 * and takes up to four lines from a pool, which Draw enlarges when it runs out; Hide empties the
 * lines but keeps them for reuse.
 */
#include "board/aim/debug_rays.h"

#include <glm/geometric.hpp>

#include "battle/developer_switches.h"
#include "board/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/line.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

constexpr float kLineWidthUnits = 0.04f;

}  // namespace

void DebugRays::Show(Vec2 from, Vec2 turn, Vec2 normal, LayerMask mask) {
  // Comes before the switch is read, so turning it off also clears what was drawn.
  Hide();
  // A flight of no length has no direction, and normalising it would divide by zero.
  if (!Switches().drawRay || from == turn) return;
  const auto drawCast = [&](Vec2 way, Colour colour) {
    if (const RayHit hit = Physics::Raycast(turn, way, kRayReach, mask)) {
      Draw(turn, hit.point, colour);
    }
  };
  const Vec2 way = glm::normalize(turn - from);
  Draw(from, turn, Colour::Hex(0x2060ff));
  Draw(turn, turn + normal, Colour::Hex(0x20ff20));
  drawCast(way, Colour::Hex(0xff2020));
  drawCast(glm::reflect(way, normal), Colour::Hex(0xa0a0a0));
}

void DebugRays::Hide() {
  for (const Ref<Line>& line : lines) {
    if (line) line->SetPoints({});
  }
  linesInUse = 0;
}

void DebugRays::Draw(Vec2 from, Vec2 to, Colour colour) {
  if (linesInUse == lines.size()) {
    lines.emplace_back(GetNode().Add<Line>(kLineWidthUnits, Picture(), BoardOrder::kBalls));
  }
  // Lines below linesInUse belong to the present drawing; the rest are spare.
  Line& line = *lines[linesInUse++];
  line.SetPoints({from, to});
  line.SetTint(colour);
}

}  // namespace vantor
