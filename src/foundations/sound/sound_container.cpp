/*
 * Turns the sound table from JSON into rows and back, and can start it afresh. Reading checks a
 * row as it converts it, then checks the ball hits as a whole. Writing uses the same keys that
 * reading looks for, in a fixed order that `ordered_json` keeps, and leaves out empty texts
 * because they read back as empty.
 */
#include "foundations/sound/sound_container.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/document.h"
#include "engine/audio/audio_source.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

/// The kinds from the first up to the reward popup's; the two rolls of the picks come after it.
constexpr int kCreatedKinds = static_cast<int>(SfxDefine::PopupReward) + 1;
constexpr int kTableIndent = 2;

SfxContent ReadRow(const Document& row) {
  SfxContent content{.Description = row.Or("description", ""),
                     .Type = static_cast<SfxDefine>(row["type"].OneOf(kSfxDefineNames)),
                     .Loop = row.Or("loop", false),
                     .Sfx = row.Or("sfx", true),
                     .Clip = row.Or("clip", ""),
                     .Volume = row.Or("volume", 1.f)};
  row.Require(content.Volume >= 0 && content.Volume <= 1, "the volume must be from 0 to 1");
  // A row may go without a clip and stay silent, but a clip that is named must have a length.
  row.Require(content.Clip.empty() || SoundSeconds(content.Clip) > 0, "the clip has no length");
  return content;
}

Json WriteRow(const SfxContent& row) {
  Json written = Json::object();
  if (!row.Description.empty()) written["description"] = row.Description;
  written["type"] = NameOf(row.Type);
  written["loop"] = row.Loop;
  // Written even when false, because a row without this key reads back as true.
  written["sfx"] = row.Sfx;
  if (!row.Clip.empty()) written["clip"] = row.Clip;
  written["volume"] = row.Volume;
  return written;
}

Json WriteRows(const std::vector<SfxContent>& rows) {
  Json written = Json::array();
  for (const SfxContent& row : rows) written.push_back(WriteRow(row));
  return written;
}

}  // namespace

SoundContainer SoundContainer::Read(const Document& table) {
  SoundContainer sounds{.SfxContents = table["sounds"].Map(ReadRow),
                        .BallHits = table["ballHits"].Map(ReadRow),
                        .Music = ReadRow(table["music"])};
  // `SoundHub::BallSound` falls back on this row through `at`, which would throw if the row were
  // missing.
  table["ballHits"].Require(
      std::ranges::count(sounds.BallHits, SfxDefine::BallElictric, &SfxContent::Type) == 1,
      "one row must be BallElictric, which stands in for every other kind");
  return sounds;
}

std::string SoundContainer::Write() const {
  const Json table = {{"sounds", WriteRows(SfxContents)},
                      {"ballHits", WriteRows(BallHits)},
                      {"music", WriteRow(Music)}};
  return table.dump(kTableIndent) + '\n';
}

void SoundContainer::CreatSound() {
  SfxContents.clear();
  // Runs from 0 to 22, so `SspinRoll` and `SpinEnd`, 23 and 24, get no row.
  for (int kind = 0; kind < kCreatedKinds; ++kind) {
    const auto type = static_cast<SfxDefine>(kind);
    SfxContents.push_back({.Description = std::string(NameOf(type)), .Type = type});
  }
}

}  // namespace vantor
