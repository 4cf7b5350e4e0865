#pragma once

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"

namespace vantor {

/// Turns the scene into batches of triangles. It is a service of the engine, and needs no window.
class Renderer {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = delete;

  static Renderer& Current();

  /// The scene as it stands, for a display with `density` real pixels to one of the screen's.
  DrawList& Draw(float density = 1, Finish finish = Finish::Final);
  std::size_t TextureBytes() const { return atlas.TextureBytes(); }
  /// Whether any frame has been drawn, and so whether anything is made ahead.
  bool IsInUse() const { return atlas.IsInUse(); }
  /// See `Atlas::SetLongestWait`.
  void SetPictureWait(std::chrono::milliseconds wait) { atlas.SetLongestWait(wait); }
  /// See `Atlas::SetRoomToMake` and `Atlas::SetLeastPrinting`.
  void SetRoomToMake(std::chrono::milliseconds room) { atlas.SetRoomToMake(room); }
  void SetLeastPrinting(std::chrono::milliseconds least) { atlas.SetLeastPrinting(least); }
  /// Makes ahead what those drawables will need, while they are not shown, and tells `made` of
  /// each errand that it takes. See `WarmUp`.
  void Rehearse(std::span<Drawable* const> drawables, std::vector<ErrandWatch>& made);
  /// Makes ahead a picture that something not yet shown will draw that large, in the screen's
  /// pixels.
  void Rehearse(Picture picture, Vec2 pixels, std::vector<ErrandWatch>& made);

 private:
  void Walk(const DrawnInOrder& shownOnes, const Affine& throughCamera);

  DrawList list;
  Atlas atlas{list};
  Batcher batcher{list};
  DrawOrder order;
};

}  // namespace vantor
