#include "foundations/decor/world_bar.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace vantor {
namespace {

/// The track's height before the node's scale, in world units.
constexpr float kTrackHeight = 0.48f;
/// The rim of track left round the filling, on each side.
constexpr float kFillInset = 0.06f;

}  // namespace

Sprite& AddWorldBar(Node& bar, Picture filling, float width, float thickness, int trackOrder,
                    int fillOrder) {
  const Vec2 track{width / thickness, kTrackHeight};
  bar.SetScale(thickness);
  bar.Add<Sprite>("ui/kit/bar_track", track, trackOrder);
  return bar.AddChild("Fill").Add<Sprite>(filling, track - 2 * kFillInset, fillOrder);
}

}  // namespace vantor
