#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace vantor {

void VertexList::Grow(std::size_t count) {
  // Doubling keeps the copies few while the first frames find how much room they need.
  room.resize(std::max(2 * room.size(), used + count));
}

}  // namespace vantor
