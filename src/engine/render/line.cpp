#include "engine/render/line.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "engine/time.h"

namespace vantor {
namespace {

/// However short the frames, a trail bends at no more places than this.
constexpr float kMarksPerTrail = 2;
/// From its spine to where it has faded out, against its width.
constexpr float kSoftEdgeReach = 0.7f;
constexpr Colour kClear = kWhite.WithAlpha(0);

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

void Line::SetPoint(std::size_t index, Vec2 point) {
  if (index >= points.size()) points.resize(index + 1, point);
  points[index] = point;
}

void Line::SetTiling(float length, float tilesPerSecond) {
  tileLength = length;
  scrollSpeed = tilesPerSecond;
}

void Line::Draw(Painter& painter) {
  if (!local) painter.UseWorldSpace();
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);

  float travelled = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    if (length <= 0) continue;
    const Vec2 along = (points[i] - points[i - 1]) / length;
    const Rect band{{0, -width / 2}, {length, width / 2}};
    const Painter::Scope scope(painter);
    painter.Transform({along, LeftOf(along), points[i - 1]});
    if (!picture) {
      painter.Fill(band, GetPaint());
    } else if (tileLength > 0) {
      const float scroll = scrollSpeed * static_cast<float>(Time::Now()) - travelled / tileLength;
      painter.DrawTiled(picture, band, {tileLength, width}, {scroll, 0}, GetPaint());
    } else {
      const Rect part{{travelled / total, 0}, {(travelled + length) / total, 1}};
      painter.DrawPart(picture, part, band, GetPaint());
    }
    travelled += length;
  }
}

void Trail::Marks::push_back(const Mark& mark) {
  if (count < kNear) {
    near[count++] = mark;
    return;
  }
  if (count == kNear) far.assign(near.begin(), near.end());
  far.push_back(mark);
  ++count;
}

void Trail::Marks::Remove(std::size_t index) {
  if (count <= kNear) {
    std::copy(near.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              near.begin() + static_cast<std::ptrdiff_t>(count),
              near.begin() + static_cast<std::ptrdiff_t>(index));
    --count;
    return;
  }
  far.erase(far.begin() + static_cast<std::ptrdiff_t>(index));
  if (--count == kNear) {
    std::ranges::copy(far, near.begin());
    far.clear();
  }
}

void Trail::Arrange() {
  const double now = Time::Now();
  // The last mark rides with the node, and is left behind once it is far enough from the one
  // before.
  const std::size_t count = marks.size();
  if (count >= 2 && marks[count - 1].time - marks[count - 2].time < seconds / kMarksPerTrail) {
    marks.pop_back();
  }
  marks.push_back({GetNode().Position(), now});
  while (marks.size() > 2 && now - marks[1].time >= seconds) marks.pop_front();
}

void Trail::Draw(Painter& painter) {
  // The spine of its band is solid and its edges are clear.
  const std::span<const Mark> marks = this->marks.Items();
  const std::size_t count = marks.size();
  if (count < 2 || seconds <= 0) return;
  painter.UseWorldSpace();
  // One band for every trail, only ever grown: it stays at hand from one trail to the next.
  thread_local std::vector<Vec2> corners;
  thread_local std::vector<Colour> spine;
  corners.resize(3 * count);
  spine.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto age = static_cast<float>(marks.back().time - marks[i].time);
    const float strength = std::max(0.f, 1 - age / seconds);
    const Vec2 at = marks[i].position;
    const Vec2 before = marks[i == 0 ? 0 : i - 1].position;
    const Vec2 after = marks[std::min(i + 1, count - 1)].position;
    const Vec2 side = LeftOf(Normalized(after - before)) * (width * kSoftEdgeReach * strength);
    Vec2* const across = &corners[3 * i];
    across[0] = at + side;
    across[1] = at;
    across[2] = at - side;
    spine[i] = kWhite.WithAlpha(strength);
  }
  painter.DrawBand(corners, spine, kClear, GetPaint());
}

}  // namespace vantor
