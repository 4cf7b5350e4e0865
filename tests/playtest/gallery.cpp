#include "playtest/gallery.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

#include "engine/assets/document.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"
#include "engine/engine.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particles.h"
#include "engine/render/canvas.h"
#include "engine/render/screenshot.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundations/sound/sound_container.h"
#include "platform/platform.h"
#include "support/asset_names.h"

namespace vantor {
namespace {

using Path = std::filesystem::path;

constexpr int kColumns = 6;
constexpr int kRows = 10;
constexpr Vec2 kCellPixels = {kScreenPixels.x / kColumns, kScreenPixels.y / kRows};
constexpr float kCaptionPixels = 24;
/// A bright board and a dark one, as everything must read on both.
constexpr std::array kBackdrops{Colour::Hex(0xa0d674), Colour::Hex(0x68629c)};

/// A run of numbered pages, filled cell by cell.
class ContactSheets {
 public:
  explicit ContactSheets(Path stem) : stem(std::move(stem)) {}

  /// The node at the centre of the next cell.
  Node& NextCell(std::string_view caption) {
    if (cellCount == kColumns * kRows) SavePage();
    if (!page) {
      page = Scene::Current().Create("Page");
      page->Add<Canvas>();
    }
    const int column = cellCount % kColumns;
    const int row = cellCount++ / kColumns;
    Node& cell = page->AddChild("Cell");
    cell.SetSize(kCellPixels - 2.f);
    cell.SetPosition(ScreenToWorld((Vec2(column, row) + 0.5f) * kCellPixels));
    cell.Add<ClipMask>();
    cell.Add<Image>("ui/kit/square").SetTint(kBackdrops[column % kBackdrops.size()]);

    Node& subject = cell.AddChild("Subject");
    subject.SetLocalPosition({0, kCaptionPixels / 2});
    Node& label = cell.AddChild("Caption");
    label.SetSize({kCellPixels.x - 8, kCaptionPixels});
    label.SetLocalPosition({0, (kCaptionPixels - kCellPixels.y) / 2});
    label.Add<Label>(caption, 18).SetWrap(false);
    return subject;
  }

  /// Writes the page so far, if it has anything on it.
  void SavePage() {
    if (!page) return;
    SaveScreenshot(fmt::format("{}-{:02}.png", stem.string(), ++pageCount));
    page->Destroy();
    page = nullptr;
    cellCount = 0;
  }

 private:
  Path stem;
  Ref<Node> page;
  int cellCount = 0;
  int pageCount = 0;
};

std::string FileStem(std::string name) {
  std::ranges::replace(name, '/', '-');
  return name;
}

/// The scale at which something of that size fills a share of a cell.
float ScaleToFit(Vec2 pixels, float share) {
  return share * (kCellPixels.y - kCaptionPixels) / std::max(pixels.x, pixels.y);
}

void ShowPictures(const Path& directory, const std::vector<std::string>& names) {
  ContactSheets sheets(directory / "pictures");
  for (const std::string& name : names) {
    const Picture picture(name);
    Node& subject = sheets.NextCell(name);
    subject.Add<Image>(picture);
    subject.SetSize(picture.Size() * std::min(ScaleToFit(picture.Size(), 0.95f), 1.f));
  }
  sheets.SavePage();
}

/// One row for each clip, from its first pose to its last.
void ShowRig(const Path& directory, const std::string& name) {
  ContactSheets sheets(directory / ("rig-" + FileStem(name)));
  for (const auto& [clipName, clip] : RigModel::Named(name).clips) {
    for (int column = 0; column < kColumns; ++column) {
      const float seconds = clip.seconds * static_cast<float>(column) / (kColumns - 1);
      Node& subject = sheets.NextCell(column == 0 ? clipName : fmt::format("{:.2f} s", seconds));
      Rig& rig = subject.Add<Rig>(name);
      rig.Play(clipName);
      rig.SetTrackTime(seconds);
      const float scale = ScaleToFit(rig.RestBounds().Size(), 0.8f);
      subject.SetScale(scale);
      subject.SetLocalPosition(subject.LocalPosition() - rig.RestBounds().Centre() * scale);
    }
  }
  sheets.SavePage();
}

/// Plays an effect up to a moment. One that leaves a trail falls into place on the way.
void PlayUpTo(Node& subject, const ParticleEffect& effect, float seconds) {
  constexpr int kSteps = 40;
  constexpr float kFallPixelsPerSecond = 1200;
  const Vec2 place = subject.LocalPosition();
  const float fallPixels =
      effect.trailSeconds > 0 ? kFallPixelsPerSecond * seconds * subject.Scale().y : 0;
  auto& particles = subject.Add<Particles>(effect.name);
  for (int left = kSteps - 1; left >= 0; --left) {
    subject.SetLocalPosition(place + Vec2{0, fallPixels * static_cast<float>(left) / kSteps});
    particles.Advance(seconds / kSteps);
  }
}

/// One row for each effect; a cell is a little more than three cells of the board across.
void ShowEffects(const Path& directory, const std::vector<std::string>& names) {
  constexpr float kScale = 0.38f;
  constexpr float kLongestShownSeconds = 2;
  constexpr std::array<float, kColumns> kMoments{0.06f, 0.15f, 0.27f, 0.4f, 0.55f, 0.72f};
  ContactSheets sheets(directory / "effects");
  for (const std::string& name : names) {
    const ParticleEffect& effect = ParticleEffect::Named(name);
    const float length =
        std::min(effect.EndSeconds(std::numeric_limits<float>::infinity()), kLongestShownSeconds);
    for (const float moment : kMoments) {
      const float seconds = length * moment;
      Node& subject =
          sheets.NextCell(moment == kMoments.front() ? name : fmt::format("{:.2f} s", seconds));
      subject.SetScale(kScale);
      subject.SetLocalPosition({0, -kCaptionPixels / 2});
      PlayUpTo(subject, effect, seconds);
    }
  }
  sheets.SavePage();
}

void WriteWave(const Path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary);
  const auto put = [&out](std::size_t number, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.put(static_cast<char>(number >> (8 * i)));
  };
  constexpr int kSampleBytes = sizeof(Samples::value_type);
  constexpr int kFormatBytes = 16;
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kUncompressed = 1;
  constexpr int kChannelCount = 1;

  out << "RIFF";
  put(kHeaderBytesAfterSize + samples.size() * kSampleBytes, 4);
  out << "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kUncompressed, 2);
  put(kChannelCount, 2);
  put(kSamplesPerSecond, 4);
  put(kSamplesPerSecond * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(kSampleBytes * 8, 2);
  out << "data";
  put(samples.size() * kSampleBytes, 4);
  for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), kSampleBytes);
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

void WriteGallery(const Path& directory, std::string_view filter) {
  const auto chosen = [filter](std::vector<std::string> names) {
    std::erase_if(names, [filter](const auto& name) { return name.find(filter) == name.npos; });
    return names;
  };
  std::filesystem::create_directories(directory);
  Platform platform;
  platform.assetDirectory = FindAssetDirectory();
  Engine engine(platform);

  ShowPictures(directory, chosen(AssetNames("art")));
  for (const std::string& name : chosen(RigNames())) ShowRig(directory, name);
  ShowEffects(directory, chosen(EffectNames()));
  for (const std::string& name : chosen(AssetNames("sounds"))) {
    WriteWave(directory / fmt::format("sound-{}.wav", FileStem(name)),
              Synthesise(AudioClip::Named(name).Recipe()));
  }
}

void WriteFreshSoundTable(const Path& file) {
  Platform platform;
  platform.assetDirectory = FindAssetDirectory();
  Engine engine(platform);
  SoundContainer table = SoundContainer::Read(Document::LoadAsset("tables/sounds.json"));
  table.CreatSound();
  std::ofstream out(file, std::ios::binary);
  if (!(out << table.Write()).flush()) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace vantor
