#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/colour.h"
#include "engine/rig/rig_track.h"

namespace vantor {

/// One named movement of a rig.
struct RigClip {
  struct Event {
    float seconds = 0;
    std::string name;
  };

  std::string name;
  float seconds = 0;
  /// In order of time.
  std::vector<Event> events;
  std::vector<RigTrack> tracks;
};

/// What a file of `assets/rigs` says, shared by every `Rig` that shows it. Points are the picture's
/// pixels from its top left corner, with y up.
struct RigModel {
  struct Bone {
    std::string name;
    Vec2 pivot{0, 0};
    /// Always an earlier bone; the root, which is first, has -1.
    int parent = -1;
  };

  struct Skin {
    std::string art;
    Colour tint;
    /// For each bone, whether it shows at rest.
    std::vector<bool> shown;
  };

  /// The running engine's one model of that name. Throws `BadDocument` for a bad or missing file.
  static const RigModel& Named(std::string_view name);
  /// Reads a rig's file, with the picture and the motions that it names.
  static RigModel Read(std::string_view name, const Document& file);

  /// -1 for none.
  int BoneNamed(std::string_view boneName) const;

  std::string name;
  Vec2 size{0, 0};
  Vec2 origin{0, 0};
  float scale = 1;
  std::vector<Bone> bones;
  /// The bones that carry a group of the picture, from back to front.
  std::vector<int> pieces;
  /// The plain look has the empty name.
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, RigClip, std::less<>> clips;
};

}  // namespace vantor
