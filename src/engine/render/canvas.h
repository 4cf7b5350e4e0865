#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace vantor {

/// A sheet of interface, drawn in the order of its tree and never moved by the camera. Disabling it
/// hides that tree and stops its touches, while the nodes stay active.
///
/// One with no canvas above it is a root: on creation it makes its node 1080 x 1920, at a hundredth
/// of a world unit each, centred on the origin. A nested one is drawn in its place in its parent's
/// tree, unless it overrides sorting: then it stands alone, free of the masks above it, and shows
/// even while its parent canvas is off. Of equal sortings, the one enabled last is in front.
class Canvas final : public Cloneable<Canvas, Sorted> {
 public:
  Canvas() { SetSortingLayer(SortingLayer::UI); }
  /// One that overrides sorting.
  explicit Canvas(int order, SortingLayer layer = SortingLayer::UI) : overrideSorting(true) {
    SetSorting({layer, order});
  }

  bool OverridesSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool on) { overrideSorting = on; }
  /// Whether its tree can be touched; it is drawn either way.
  bool TakesInput() const { return takesInput; }
  void SetTakesInput(bool on) { takesInput = on; }
  bool IsRoot() const;
  /// Puts it in front of its equals, as enabling it does.
  void BringToFront();

  /// The live canvases that stand alone, from back to front.
  static std::vector<Canvas*> InDrawOrder();

  void OnCreate() override;
  void OnEnable() override { BringToFront(); }
  void OnDisable() override;
  DrawRole GetDrawRole() const override { return DrawRole::Canvas; }

 private:
  void Unlist();

  bool overrideSorting = false;
  bool takesInput = true;
};

/// Fades its subtree, in the world or on a canvas. The three switches are independent: at alpha 0
/// the subtree still takes taps.
class FadeGroup final : public Cloneable<FadeGroup> {
 public:
  explicit FadeGroup(float alpha = 1) : alpha(alpha) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  /// When off, its widgets still stop touches but do not answer them.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  /// When off, touches pass through to what is behind.
  bool BlocksTouches() const { return blocksTouches; }
  void SetBlocksTouches(bool on) { blocksTouches = on; }

  DrawRole GetDrawRole() const override { return DrawRole::FadeGroup; }

 private:
  float alpha;
  bool interactable = true;
  bool blocksTouches = true;
};

/// Confines the drawing and the touches of its subtree to its node's rectangle.
class ClipMask final : public Cloneable<ClipMask> {
 public:
  DrawRole GetDrawRole() const override { return DrawRole::ClipMask; }
};

}  // namespace vantor
