#pragma once

#include <chrono>
#include <deque>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/scene/ref.h"

namespace vantor {

class Node;

/// Screens that are not shown yet, walked a little each frame so that what they need is made
/// before they first show: their pictures on the workers, their letters at once. Nothing of it is
/// drawn.
class WarmUp {
 public:
  /// Queues the live drawables of the tree's active nodes, shown or not.
  void Add(const Node& tree);
  /// Queues a picture that something not yet shown, or not yet dressed, will draw that large in the
  /// screen's pixels. It is made after the drawables.
  void Add(Picture picture, Vec2 pixels);
  /// Walks what is queued for about that long; false once nothing is left.
  bool Step(std::chrono::microseconds budget);
  bool IsDone() const { return queue.empty() && pictures.empty(); }
  /// Whether, besides, the pictures that it needs are made, which a busy machine may take a second
  /// or more for; other work of the workers, as letters a font prepares, is not waited for. Always,
  /// in a game that is not drawn.
  bool IsMade() const;

 private:
  struct PictureAhead {
    Picture picture;
    Vec2 pixels;
  };

  std::deque<Ref<Drawable>> queue;
  std::deque<PictureAhead> pictures;
  /// The errands of the pictures that it needs, of which those over are dropped as it goes.
  std::vector<ErrandWatch> made;
};

}  // namespace vantor
