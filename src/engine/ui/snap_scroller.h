#pragma once

#include <vector>

#include "engine/input/touch_target.h"
#include "engine/scene/signal.h"

namespace vantor {

/// Pages side by side, of which a swipe brings the next into view. The pages are the active
/// children of its content, and may come and go; it centres each in a slot as wide as itself. It
/// glides without tweens, so no kill-all can strand it. Disabled, it takes no swipes and turns
/// pages at once.
class SnapScroller final : public Cloneable<SnapScroller, TouchTarget> {
 public:
  /// Makes its own content: a child "Pages" as large as the view.
  static SnapScroller& AddTo(Node& view, int firstPage = 0);
  /// Starting on `firstPage` is not a change of page.
  explicit SnapScroller(Node& content, int firstPage = 0);

  /// The new page, as soon as it is chosen by a swipe or a call.
  Signal<int> pageChanged;

  Node& Content() const;
  int PageCount() const;
  int CurrentPage() const { return currentPage; }
  /// The page before the last change; after a forced one it may equal the current page.
  int PreviousPage() const { return previousPage; }
  bool IsMoving() const;

  /// Glides to a page. `force` announces it even if it is the current one.
  void SetPage(int page, bool force = false);
  /// The same with no glide.
  void JumpToPage(int page, bool force = false);
  void GoToNext() { SetPage(currentPage + 1); }
  void GoToPrevious() { SetPage(currentPage - 1); }

  bool IsTappable() const override { return false; }
  bool Drags(Axis axis) const override { return axis == Axis::Horizontal; }
  void OnDragBegin(const Pointer&) override { dragged = true; }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  void OnEnable() override { Place(); }
  void LateUpdate() override;
  /// Places the pages of one that rested unseen through the late updates and has just been shown.
  void Arrange() override;
  void OnDisable() override;
  void Remap(const CloneMap& map) override;

 private:
  std::vector<Node*> Pages() const;
  /// The same into a list whose room is kept: this runs on every frame.
  void GatherPages(std::vector<Node*>& pages) const;
  /// Whether there are more pages than `count`, counting no further than needed.
  bool HasMorePagesThan(int count) const;
  int Clamped(int page) const;
  void Place();
  void Place(const std::vector<Node*>& pages);

  Ref<Node> content;
  int currentPage;
  int previousPage;
  /// What the view shows, in pages: 1.5 is halfway between the second and the third.
  float shown;
  bool dragged = false;
  /// Whether the pages stand where they were last put; not so while it rests unseen.
  bool placed = true;
  std::vector<Node*> framePages;
};

}  // namespace vantor
