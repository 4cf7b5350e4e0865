#include "foundations/sound/sound_hub.h"

#include <typeinfo>

#include "engine/assets/document.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/sound/sfx.h"

namespace vantor {
namespace {

constexpr int kMostVoices = 16;
/// So that a volley's launches can neither roar nor crowd out every other sound.
constexpr int kMostVoicesOfOneClip = 4;

/// The voices on or under a node that play that clip. Each shot of a volley asks, so the voices
/// are told by their exact type rather than by a cast that climbs every component's classes.
int VoicesPlaying(const Node& node, const std::string& clip) {
  int voices = 0;
  for (const auto& component : node.Components()) {
    const Component& part = *component;
    if (part.IsRemoved() || typeid(part) != typeid(Sfx)) continue;
    voices += static_cast<const Sfx&>(part).Row().Clip == clip;
  }
  for (int i = 0; i < node.ChildCount(); ++i) voices += VoicesPlaying(node.Child(i), clip);
  return voices;
}

}  // namespace

SoundHub& SoundHub::Build(Node& scene) {
  return Build(scene, SoundContainer::Read(Document::LoadAsset("tables/sounds.json")));
}

SoundHub& SoundHub::Build(Node& scene, SoundContainer table) {
  const auto build = [&table](Node& node) {
    auto& hub = node.Add<SoundHub>();
    hub.voices = node.AddChild("Voices");
    for (const SfxContent& row : table.BallHits) {
      Sfx& hit = Sfx::AddTo(node.AddChild(std::string(NameOf(row.Type))));
      hit.SetAudio(row);
      hub.ballHits[row.Type] = hit;
    }
    // Not pooled, or the sweep of the pools at the start of a battle would stop it.
    Sfx& music = Sfx::AddTo(node.AddChild("music"));
    music.SetAudio(table.Music);
    music.MakeMusic();
    hub.soundData = std::move(table);
  };
  return *Template{"SoundHub", build}.Instantiate(&scene).Get<SoundHub>();
}

void SoundHub::SpawnSfx(SfxDefine type) {
  for (const SfxContent& row : soundData.SfxContents) {
    if (row.Type != type || row.Clip.empty() || !HasVoiceFor(row)) continue;
    const Ref<Sfx> voice = Spawn<Sfx>({"Sfx", Sfx::AddTo}, voices.Get());
    voice->SetAudio(row);
    voice->PlaySound();
  }
}

bool SoundHub::HasVoiceFor(const SfxContent& row) const {
  // The cheap test first: in a volley every voice is taken.
  if (voices->ChildCount() >= kMostVoices) return false;
  return VoicesPlaying(*voices, row.Clip) < kMostVoicesOfOneClip;
}

void SoundHub::BallSound(SfxDefine type) {
  ballHits.at(ballHits.contains(type) ? type : SfxDefine::BallElictric)->PlayThrottled();
}

void PlaySfx(SfxDefine type) {
  if (SoundHub::Initialized()) SoundHub::Instance()->SpawnSfx(type);
}

}  // namespace vantor
