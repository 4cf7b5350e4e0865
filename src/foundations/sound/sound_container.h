#pragma once

#include <string>
#include <vector>

#include "foundations/sound/sfx_define.h"

namespace vantor {

class Document;

/// One sound that plays for a kind.
struct SfxContent {
  SfxDefine Type{};
  bool Loop = false;
  /// An effect follows the Sound switch; anything else follows the Music switch.
  bool Sfx = false;
  std::string Clip;
  float Volume = 1;
};

/// The sound table.
struct SoundContainer {
  /// Throws `BadDocument`, also for a clip that does not exist.
  static SoundContainer Read(const Document& table);

  /// Several rows may share a kind; they play together.
  std::vector<SfxContent> SfxContents;
  /// The throttled sound of each element's hits.
  std::vector<SfxContent> BallHits;
  SfxContent Music;
};

}  // namespace vantor
