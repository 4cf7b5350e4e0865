#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace vantor {

/// Places its node's active children in reading order, at their own sizes, whenever it is shown.
///
///     list.Add<Layout>(Layout::Column(16).Padded(24).Fitted());
class Layout final : public Cloneable<Layout> {
 public:
  struct Rules {
    /// Children to a line; 0 puts them all on one.
    int columns = 0;
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    /// Where the children gather when there is room to spare: (0, 1) is the top left.
    Vec2 alignment{0.5f, 0.5f};
    /// The node takes the size of what it holds: a row's width, a column's or a grid's height.
    bool fitted = false;

    Rules Padded(float all) const { return Padded({all, all}); }
    Rules Padded(Vec2 sidesAndEnds) const;
    Rules Aligned(Vec2 fraction) const;
    Rules Fitted() const;
  };

  /// Left to right, centred.
  static Rules Row(float spacing = 0) { return {.spacing{spacing, 0}}; }
  /// Downwards from the top.
  static Rules Column(float spacing = 0) { return Grid(1, {0, spacing}); }
  /// Lines of `columns`, downwards from the top. A short last line keeps to the columns above it.
  static Rules Grid(int columns, Vec2 spacing = {0, 0}) {
    return {.columns = columns, .spacing = spacing, .alignment{0.5f, 1}};
  }

  explicit Layout(Rules rules) : rules(rules) {}

  /// Brings every layout on and under a node up to date now, shown or not.
  static void Refresh(Node& node);
  /// Brings this one up to date now.
  void Apply();

  void Arrange() override;

 private:
  struct Line {
    std::vector<Node*> cells;
    Vec2 size{0, 0};
  };

  std::vector<Line> Lines() const;
  void Fit(Vec2 block);

  Rules rules;
};

/// Keeps its node where it is, whatever the layout of its parent: a backdrop, a badge.
class OutsideLayout final : public Cloneable<OutsideLayout> {};

/// Whether a disabled canvas on or above a node keeps it from being drawn.
bool IsUnderHiddenCanvas(const Node& node);
/// Whether a layout or a scroller should make room for this child.
bool TakesRoom(const Node& child);
/// Moves a node so that its rectangle's centre is at a point of its parent's space.
void CentreAt(Node& node, Vec2 point);

}  // namespace vantor
