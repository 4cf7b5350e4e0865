#pragma once

#include <compare>
#include <cstdint>

#include "engine/math/colour.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace vantor {

/// From back to front. The world is on `Default` and canvases on `UI`, unless told otherwise.
enum class SortingLayer : std::uint8_t { Default, UI, Tutorial };

/// A place in the order of drawing; the greater is in front.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// Orders as the sortings do: by layer, then by order, whose sign bit is flipped to count upwards.
constexpr std::uint64_t SortKey(Sorting sorting) {
  constexpr std::uint32_t kSignBit = 0x8000'0000u;
  return std::uint64_t{static_cast<std::uint8_t>(sorting.layer)} << 32 |
         (static_cast<std::uint32_t>(sorting.order) ^ kSignBit);
}
static_assert(SortKey({SortingLayer::Default, -1}) < SortKey({SortingLayer::Default, 0}));
static_assert(SortKey({SortingLayer::Default, 1 << 30}) < SortKey({SortingLayer::UI, -(1 << 30)}));

/// A component that has a place in the order of drawing.
class Sorted : public Component {
 public:
  Sorting GetSorting() const { return sorting; }
  void SetSorting(Sorting value) {
    sorting = value;
    NoteLooks();
  }
  int Order() const { return sorting.order; }
  void SetOrder(int order) { SetSorting({sorting.layer, order}); }
  void SetSortingLayer(SortingLayer layer) { SetSorting({layer, sorting.order}); }

 private:
  Sorting sorting;
};

/// Anything that is seen. In the world it is drawn by its sorting, and among equals in the order of
/// the tree; under a canvas, in the order of the tree alone.
class Drawable : public Sorted {
 public:
  /// Called only while it is live and not faded out. It must not change the scene.
  virtual void Draw(Painter& painter) = 0;

  Colour Tint() const { return paint.colour; }
  void SetTint(Colour colour) {
    paint.colour = colour;
    NoteLooks();
  }
  float Alpha() const { return paint.colour.a; }
  void SetAlpha(float alpha) {
    paint.colour.a = alpha;
    NoteLooks();
  }
  /// How far it is washed to white, from 0 to 1.
  float Flash() const { return paint.flash; }
  void SetFlash(float flash) { paint.flash = flash; }
  bool IsGrey() const { return paint.grey; }
  void SetGrey(bool grey) { paint.grey = grey; }
  void SetBlend(Blend blend) { paint.blend = blend; }
  /// All of the above, to hand to the painter.
  const Paint& GetPaint() const { return paint; }

  DrawRole GetDrawRole() const final { return DrawRole::Drawable; }
  /// Whether it shows is asked as drawing asks it: a faded out one is left out.
  void NoteLooks() final { Mirror(SortKey(GetSorting()), Alpha() > 0); }

 private:
  Paint paint;
};

/// Makes its subtree of the world sort as one thing; the orders inside count only among themselves.
class SortingGroup final : public Cloneable<SortingGroup, Sorted> {
 public:
  explicit SortingGroup(int order = 0) { SetOrder(order); }

  DrawRole GetDrawRole() const override { return DrawRole::SortingGroup; }
};

}  // namespace vantor
