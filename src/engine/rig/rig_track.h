#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/tween/ease.h"

namespace vantor {

class Document;

/// How far one bone is from its rest: pixels with y up, and degrees counter-clockwise.
struct BonePose {
  Vec2 move{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  bool shown = true;

  /// The pose a fraction of the way to another. Visibility is at once the other's.
  BonePose Towards(const BonePose& to, float t) const;
};

/// The keys of one property of one bone through one clip.
class RigTrack {
 public:
  enum class Property { Move, Turn, Scale, Alpha, Show };

  /// Reads a text of keys such as "0:1 .3:1.2,.8 1:1 OutBack".
  RigTrack(int bone, Property property, const Document& text);

  int Bone() const { return bone; }
  /// Writes its property as it is at a fraction of the clip.
  void Apply(float fraction, BonePose& pose) const;

 private:
  struct Key {
    float fraction = 0;
    Vec2 value{0, 0};
    /// Shapes the way from the key before.
    Ease ease = Ease::InOutSine;
  };

  Vec2 ValueAt(float fraction) const;

  int bone;
  Property property;
  std::vector<Key> keys;
};

}  // namespace vantor
