/*
 * Sorts a node's children into lines, optionally resizes the node to fit them, then centres each
 * child in its place. `Arrange` skips this under a hidden canvas, while `Refresh` and `Apply` do
 * it regardless. Measuring may apply the layouts of fitted children, so sizes settle from the
 * inside out.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace vantor {
// Like the other two, returns a changed copy, so calls chain and the original stays as it was.
Layout::Rules Layout::Rules::Padded(Vec2 sidesAndEnds) const {
  Rules changed = *this;
  changed.padding = sidesAndEnds;
  return changed;
}

Layout::Rules Layout::Rules::Aligned(Vec2 fraction) const {
  Rules changed = *this;
  changed.alignment = fraction;
  return changed;
}

Layout::Rules Layout::Rules::Fitted() const {
  Rules changed = *this;
  changed.fitted = true;
  return changed;
}

void Layout::Refresh(Node& node) {
  // Children go first, because a fitted child's new size counts in its parent's lines.
  for (int i = 0; i < node.ChildCount(); ++i) Refresh(node.Child(i));
  if (auto* layout = node.Get<Layout>(); layout && layout->IsEnabled()) layout->Apply();
}

void Layout::Arrange() {
  if (!IsUnderHiddenCanvas(GetNode())) Apply();
}

void Layout::Apply() {
  const std::vector<Line> lines = Lines();
  // Starts one gap short, as each line adds a gap: two lines of 50 with spacing 10 make 110.
  Vec2 block{0, lines.empty() ? 0 : -rules.spacing.y};
  for (const Line& line : lines) {
    block = {std::max(block.x, line.size.x), block.y + line.size.y + rules.spacing.y};
  }
  // Must precede reading the rectangle below, which this may change.
  if (rules.fitted) Fit(block + 2.f * rules.padding);

  const Rect box = GetNode().LocalRect();
  const Vec2 spare = box.Size() - 2.f * rules.padding - block;
  const Vec2 corner = box.min + rules.padding + spare * rules.alignment;
  float top = corner.y + block.y;
  for (const Line& line : lines) {
    // Only a single column aligns each line by itself; a grid's short last line starts at the
    // left.
    const float indent = rules.columns == 1 ? (block.x - line.size.x) * rules.alignment.x : 0;
    float left = corner.x + indent;
    for (Node* cell : line.cells) {
      const Vec2 size = cell->Size();
      const float drop = (line.size.y - size.y) * (1 - rules.alignment.y);
      CentreAt(*cell, {left + size.x / 2, top - drop - size.y / 2});
      left += size.x + rules.spacing.x;
    }
    top -= line.size.y + rules.spacing.y;
  }
}

std::vector<Layout::Line> Layout::Lines() const {
  std::vector<Line> lines;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    if (!TakesRoom(child)) continue;
    // A child that fits itself must know its size first.
    auto* inner = child.Get<Layout>();
    if (inner && inner->IsEnabled() && inner->rules.fitted) inner->Apply();

    // A line gets a cell as soon as it is made, so its count is never 0 here and `columns == 0`
    // keeps one line.
    if (lines.empty() || std::ssize(lines.back().cells) == rules.columns) lines.emplace_back();
    Line& line = lines.back();
    line.size.x += child.Size().x + (line.cells.empty() ? 0 : rules.spacing.x);
    line.size.y = std::max(line.size.y, child.Size().y);
    line.cells.push_back(&child);
  }
  return lines;
}

void Layout::Fit(Vec2 block) {
  const Vec2 size = GetNode().Size();
  const Vec2 fitted = rules.columns == 0 ? Vec2{block.x, size.y} : Vec2{size.x, block.y};
  if (fitted != size) GetNode().SetSize(fitted);
}

bool IsUnderHiddenCanvas(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    // Most nodes have no canvas; their components' memory need not be read to know it.
    if (!(above->DrawRoles() & RoleBit(DrawRole::Canvas))) continue;
    for (const auto& component : above->Components()) {
      if (component->GetDrawRole() != DrawRole::Canvas || component->IsRemoved()) continue;
      const auto& canvas = static_cast<const Canvas&>(*component);
      if (!canvas.IsEnabled()) return true;
      // A canvas with its own sorting ends the search: disabled canvases further up do not count.
      if (canvas.OverridesSorting()) return false;
    }
  }
  return false;
}

bool TakesRoom(const Node& child) {
  if (!child.IsActiveSelf() || child.IsDestroyed()) return false;
  // By exact type, as the class is final: scrollers ask this of every page every frame, and a
  // cast would climb each component's classes.
  return std::ranges::none_of(child.Components(), [](const auto& component) {
    const Component& part = *component;
    return !part.IsRemoved() && typeid(part) == typeid(OutsideLayout);
  });
}

void CentreAt(Node& node, Vec2 point) {
  constexpr float kCloseEnough = 0.001f;
  // The pivot may be off centre: if the rectangle's centre is at 30, reaching 100 takes a position
  // of 70.
  const Vec2 position = point - node.LocalRect().Centre();
  if (glm::distance(position, node.LocalPosition()) > kCloseEnough) node.SetLocalPosition(position);
}

}  // namespace vantor
