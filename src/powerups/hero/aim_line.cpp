/*
 * Shows where the hero aims: an arrow that grows from the hero, dots from its head to the target,
 * and optional dots for the path after a bounce. `SetLine` and `SortLine` work out the lengths and
 * leave the placing to `Draw`, which also reports the side the hero faces. `SetLineReflect` starts
 * from the arrow's head, so one of them has to place that first.
 */
#include "powerups/hero/aim_line.h"

#include <algorithm>

#include "board/aim/ball_point.h"
#include "board/geometry.h"
#include "engine/render/sprite.h"

namespace vantor {
namespace {

// Lengths are world units.
constexpr float kArrowWidth = 0.275f;
constexpr float kLongestArrow = 3.45f;
constexpr float kArrowClearance = 1.3f;
constexpr float kShortLineGap = 1.25f;
constexpr float kLongestShortArrow = 2.5f;
constexpr float kShortArrowClearance = 0.5f;
constexpr float kLongestReflection = 3;
constexpr float kDotSpacing = 0.5f;
constexpr Vec2 kDotSize{0.28f, 0.28f};
constexpr float kDotUnitsPerSecond = 1.5f;

}  // namespace

/// Dots that flow from one point of the world to another.
class LineFx final : public Drawable {
 public:
  LineFx() { SetOrder(BoardOrder::kAim); }

  void SetSpan(Vec2 start, Vec2 end) {
    from = start;
    to = end;
  }

  void Draw(Painter& painter) override {
    // The ends are world points, so the node's own transform is cancelled before drawing.
    painter.Transform(GetNode().ToWorld().Inverse());
    const Vec2 direction = Normalized(to - from);
    const float length = glm::distance(from, to);
    // The offset grows to one spacing and wraps to 0, where the dots look the same, so the flow
    // has no jump. At 0.2 seconds it is 0.3, which puts dots at 0.3, 0.8, 1.3 and so on.
    const auto lead = static_cast<float>(std::fmod(Time::Now() * kDotUnitsPerSecond, kDotSpacing));
    // Equal ends give length 0 and no dots, which `SetLine` uses to clear the line.
    for (float along = lead; along < length; along += kDotSpacing) {
      painter.Draw(dot, Rect::Around(from + direction * along, kDotSize), GetPaint());
    }
  }

 private:
  Picture dot{"board/aim_dot"};
  Vec2 from{0, 0};
  Vec2 to{0, 0};
};

void AimLine::SetLine(float distance, Vec2 target) {
  // Zero clears the dots and passes false to the ball's marker; the arrow and the facing stay as
  // they were.
  if (distance == 0) {
    line->SetSpan({}, {});
    ballPoint->SetPoint(target, false);
    return;
  }
  // A distance of 3 gives an arrow of 1.7, and one of 10 is capped at 3.45.
  Draw(target, std::min(distance - kArrowClearance, kLongestArrow));
}

void AimLine::SortLine(float distance, Vec2 target) {
  const Vec2 direction = Normalized(target - GetNode().Position());
  // The dots stop 1.25 short of the target and the arrow 0.5 before that: distance 4 gives 2.25,
  // and 5 is capped at 2.5.
  Draw(target - direction * kShortLineGap,
       std::min(distance - kShortLineGap - kShortArrowClearance, kLongestShortArrow));
}

void AimLine::SetLineReflect(Vec2 point, Vec2 nextPoint) {
  const float length = std::min(glm::distance(point, nextPoint), kLongestReflection);
  const Vec2 end = point + Normalized(nextPoint - point) * length;
  line->SetSpan(arrowHead->Position(), point);
  lineReflect->SetSpan(point, end);
  // The marker moves from the bounce to the end of the second line, at most 3 units on.
  ballPoint->SetPoint(end, true);
}

void AimLine::ActiveLineReflect(bool on) { lineReflect->SetEnabled(on); }

void AimLine::Draw(Vec2 end, float arrowLength) {
  // Targets closer than the clearance give a negative length, which becomes 0.
  arrowLength = std::max(arrowLength, 0.f);
  spArrow->SetSize({kArrowWidth, arrowLength});
  arrowHead->SetLocalPosition({0, arrowLength});
  // The head must be moved first, since its world position is where the dots begin.
  line->SetSpan(arrowHead->Position(), end);
  ballPoint->SetPoint(end, true);
  // A target straight above counts as the right side.
  faced.Emit(end.x < GetNode().Position().x ? -1.f : 1.f);
}

AimLine& BuildAimLine(Node& hero) {
  Node& node = hero.AddChild("Aim");
  node.SetActive(false);
  auto& aim = node.Add<AimLine>();
  aim.line = node.AddChild("Line").Add<LineFx>();
  aim.lineReflect = node.AddChild("LineReflect").Add<LineFx>();
  aim.lineReflect->SetAlpha(0.8f);
  aim.ActiveLineReflect(false);
  aim.spArrow = node.AddChild("Shaft").Add<Sprite>("heroes/aim_shaft", BoardOrder::kAim);
  // With the pivot at the bottom centre, a longer shaft grows away from the hero.
  aim.spArrow->SetPivot({0.5f, 0});
  aim.arrowHead = node.AddChild("Head");
  aim.arrowHead->Add<Sprite>("heroes/aim_head", BoardOrder::kAim);
  aim.ballPoint = BuildBallPoint(node);
  return aim;
}

}  // namespace vantor
