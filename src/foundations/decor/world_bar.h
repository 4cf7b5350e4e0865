#pragma once

#include "engine/render/picture.h"

namespace vantor {

class Node;
class Sprite;

/// Makes `bar` a gauge in the world out of the interface's own bar: a track, and a filling on a
/// child named "Fill". The node is shrunk to `thickness` so that the round ends keep their shape at
/// any `width`, which is in world units. Returns the filling, whose fill the owner sets.
Sprite& AddWorldBar(Node& bar, Picture filling, float width, float thickness, int trackOrder,
                    int fillOrder);

}  // namespace vantor
