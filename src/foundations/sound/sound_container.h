#pragma once

#include <string>
#include <vector>

#include "foundations/sound/sfx_define.h"

namespace vantor {

class Document;

/// One sound that plays for a kind.
struct SfxContent {
  /// A label for people who edit the table.
  std::string Description;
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
  /// The table as a file of the game, which `Read` takes back.
  std::string Write() const;

  /// Starts the table again with one silent row for each kind that the game may ask for, each
  /// labelled with its kind's name, for a clip to be given to. The ball hits and the music stay.
  void CreatSound();

  /// Several rows may share a kind; they play together.
  std::vector<SfxContent> SfxContents;
  /// The throttled sound of each element's hits.
  std::vector<SfxContent> BallHits;
  SfxContent Music;
};

}  // namespace vantor
