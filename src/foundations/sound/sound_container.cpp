#include "foundations/sound/sound_container.h"

#include <algorithm>

#include "engine/assets/document.h"
#include "engine/audio/audio_source.h"

namespace vantor {
namespace {

SfxContent ReadRow(const Document& row) {
  SfxContent content{.Type = static_cast<SfxDefine>(row["type"].OneOf(kSfxDefineNames)),
                     .Loop = row.Or("loop", false),
                     .Sfx = row.Or("sfx", true),
                     .Clip = row.Or("clip", ""),
                     .Volume = row.Or("volume", 1.f)};
  row.Require(content.Volume >= 0 && content.Volume <= 1, "the volume must be from 0 to 1");
  row.Require(content.Clip.empty() || SoundSeconds(content.Clip) > 0, "the clip has no length");
  return content;
}

}  // namespace

SoundContainer SoundContainer::Read(const Document& table) {
  SoundContainer sounds{.SfxContents = table["sounds"].Map(ReadRow),
                        .BallHits = table["ballHits"].Map(ReadRow),
                        .Music = ReadRow(table["music"])};
  table["ballHits"].Require(
      std::ranges::count(sounds.BallHits, SfxDefine::BallElictric, &SfxContent::Type) == 1,
      "one row must be BallElictric, which stands in for every other kind");
  return sounds;
}

}  // namespace vantor
