#pragma once

#include <map>

#include "foundations/singletons/scene_singleton.h"
#include "foundations/sound/sound_container.h"

namespace vantor {

class Sfx;

/// Plays every sound of the game, and its music.
class SoundHub : public SingletonBindAlive<SoundHub> {
 public:
  /// Makes the hub from the sound table of the assets, or from the one given.
  static SoundHub& Build(Node& scene);
  static SoundHub& Build(Node& scene, SoundContainer table);

  /// Plays every row of the kind, unless too many sounds are playing already.
  void SpawnSfx(SfxDefine type);
  /// The throttled sound of an element's hit; any other kind sounds electric.
  void BallSound(SfxDefine type);

 private:
  bool HasVoiceFor(const SfxContent& row) const;

  SoundContainer soundData;
  Ref<Node> voices;
  std::map<SfxDefine, Ref<Sfx>> ballHits;
};

/// `SoundHub::SpawnSfx`, if there is a hub.
void PlaySfx(SfxDefine type);

}  // namespace vantor
