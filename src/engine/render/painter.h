#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/colour.h"
#include "engine/math/geometry.h"
#include "engine/render/picture.h"

namespace vantor {

class Atlas;
class Batcher;
struct Pixel;
struct Raster;
struct ScreenQuad;
class SheetShelf;

enum class Blend : std::uint8_t { Normal, Additive };

/// How a picture is laid on the screen.
struct Paint {
  Colour colour;
  Blend blend = Blend::Normal;
  /// From 0, its own colours, to 1, a white shape.
  float flash = 0;
  bool grey = false;
};

/// A corner of a mesh. `uv` is a fraction of the picture: (0, 0) bottom left, (1, 1) top right.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Colour colour;
};

/// The side of a line that is kept: where `dot(point, normal) >= offset`.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;
};

/// What a `Drawable` draws with. It starts in the space of the drawable's node, with the fades and
/// masks above that node applied. Clipping is done to the triangles, so it never breaks a batch.
class Painter {
 public:
  /// Where and how much of what is drawn lands, in pixels of the screen.
  struct State {
    static constexpr std::size_t kMostCuts = 4;
    Affine worldToScreen;
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    /// The drawable's node's rectangle is as the drawable last measured it; see `Node::RectSeen`.
    bool rectSeen = false;
    std::size_t cutCount = 0;
    std::array<HalfPlane, kMostCuts> cuts;
  };

  /// Undoes every change of space, clip and cut made while it lives.
  class Scope {
   public:
    explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
    Scope(const Scope&) = delete;
    ~Scope() { painter.state = saved; }

   private:
    Painter& painter;
    State saved;
  };

  Painter(Batcher& batcher, Atlas& atlas) : batcher(batcher), atlas(atlas) {}

  /// Moves into a space that is placed in the present one.
  void Transform(const Affine& inner) { state.toScreen = state.toScreen * inner; }
  /// Whether the rectangle of the node being drawn is as its lone drawable last measured it, and
  /// noted with `Node::NoteRectSeen`.
  bool RectSeen() const { return state.rectSeen; }
  /// From here on, positions are the world's.
  void UseWorldSpace() { state.toScreen = state.worldToScreen; }
  /// Keeps only what falls inside the upright bounds of the rectangle.
  void Clip(const Rect& rect);
  /// Keeps only the side of the line through `point` that `inward` points to; four at most. One cut
  /// makes a linear fill, and two a wedge of a radial fill or the band of a shine.
  void Cut(Vec2 point, Vec2 inward);

  /// Stretches the picture over `rect`; corners given the wrong way round mirror it.
  void Draw(Picture picture, const Rect& rect, const Paint& paint = {});
  /// The same in a space placed in the present one: a bone's, or a particle's.
  void Draw(Picture picture, const Rect& rect, const Affine& placement, const Paint& paint = {});
  /// The same to the last bit, with less worked out on the way, for pictures that are laid by the
  /// hundred in a frame, as particles are. What flashes is laid the general way.
  void DrawPlaced(Picture picture, const Rect& rect, const Affine& placement, const Paint& paint);
  /// Stretches a fraction of the picture over `rect`.
  void DrawPart(Picture picture, const Rect& part, const Rect& rect, const Paint& paint = {});
  /// Stretches only what lies between its borders; `borderScale` is units to one of their pixels.
  /// Borders shrink where they do not fit. A picture without any is simply stretched.
  void DrawSliced(Picture picture, const Rect& rect, const Paint& paint = {},
                  float borderScale = 1);
  /// Repeats the picture over `rect`, from its bottom left corner moved by `scroll` tiles.
  void DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, Vec2 scroll,
                 const Paint& paint = {});
  /// A rectangle of plain colour.
  void Fill(const Rect& rect, const Paint& paint);
  /// A soft round pool of the paint's colour, brightest at the centre of `rect` and clear at its
  /// edges.
  void DrawGlow(const Rect& rect, const Paint& paint);
  /// Triangles of a whole picture that spans about `pictureSize`, or of plain colour with none.
  void DrawMesh(Picture picture, Vec2 pictureSize, std::span<const MeshVertex> vertices,
                std::span<const int> indices, const Paint& paint = {});
  /// A band of plain colour through sections of three corners each, edge, spine and edge: its edges
  /// are `edge` and each section's spine has its own colour. Each stretch between two sections is
  /// four triangles, the corners of the stretch from section `s` being those of
  /// `kBandStretch` counted from `3 * s`. It draws what `DrawMesh` of those corners would.
  void DrawBand(std::span<const Vec2> corners, std::span<const Colour> spine, Colour edge,
                const Paint& paint = {});
  static constexpr std::array kBandStretch{0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5};

 private:
  friend class Renderer;
  friend class TextPainter;
  friend class PainterTest;

  template <class Emit>
  void InLayers(Picture picture, float areaScale, const Paint& paint, Emit emit);
  template <class RasterOf, class Emit>
  void InLayers(RasterOf rasterOf, const Paint& paint, Emit emit);
  void DrawWhole(const Affine& toScreen, Picture picture, const Rect& rect, const Paint& paint);
  void AddPart(const Raster& raster, const Rect& part, const Rect& rect, Pixel colour);
  bool IsVisible(const ScreenQuad& quad) const;

  Batcher& batcher;
  Atlas& atlas;
  State state;
  /// The kept sheets of texts, found by the first that it draws for all the others.
  SheetShelf* shelf = nullptr;
};

}  // namespace vantor
