#include "engine/render/picture_source.h"

#include <algorithm>
#include <chrono>
#include <ranges>

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "engine/time.h"
#include "platform/log.h"

namespace vantor {
namespace {

/// Enlarging stops at this side, or at four times the natural one: what is blown up further is a
/// glow, or is passing through.
constexpr float kLargestPixels = 1100;
constexpr int kHighestLevel = 4;
constexpr float kSmallestPixels = 12;
/// A window's frame does not wait for a picture larger than this; it shows a rough one meanwhile.
constexpr float kPromptPixels = 360 * 360;
/// The most that a rough stand-in has, a few milliseconds' work.
constexpr float kRoughPixels = 128 * 128;
/// What is drawn fainter than this is passing through, as a popup that grows into view while it
/// fades in: a window's frame shows it at a size already made while the right one is made aside.
constexpr float kFaint = 0.4f;
/// Something that grows into view or shrinks away passes a size or two each frame. A window's frame
/// shows it at a size drawn a frame or two ago, which is that near, while its own is made aside;
/// once it has kept one size for two frames, a frame waits for that one as for any other.
constexpr int kPassingLevels = 2;
/// A picture made aside that nothing has asked for this long is let go, once a frame has been drawn
/// since that might have taken it: each holds up to a few megabytes, and one warmed for a screen
/// that the player never opened may never be drawn.
constexpr double kUnclaimedSeconds = 60;
constexpr double kLookEverySeconds = 1;

/// The sources that hold pictures made aside.
struct SourcesHolding {
  std::vector<PictureSource*> sources;
  double nextLook = 0;
};

pugi::xml_node ReadSvg(const std::filesystem::path& file, pugi::xml_document& document) {
  const pugi::xml_parse_result result = document.load_file(file.c_str());
  if (!result) throw std::runtime_error(result.description());
  return document.child("svg");
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

void KeepOnlyGroup(pugi::xml_node root, const std::string& group) {
  for (pugi::xml_node next = root.first_child(); next;) {
    const pugi::xml_node child = std::exchange(next, next.next_sibling());
    const std::string_view element = child.name();
    const bool definition = element == "defs" || element.ends_with("Gradient");
    if (!definition && group != child.attribute("id").value()) root.remove_child(child);
  }
}

Rect FractionOf(const Bitmap& whole, const PixelBox& box) {
  const Vec2 size(whole.width, whole.height);
  return {Vec2(box.x, whole.height - box.y - box.height) / size,
          Vec2(box.x + box.width, whole.height - box.y) / size};
}

}  // namespace

int PictureSource::KeyOf(int level, Look look) {
  return level * static_cast<int>(Look::Count) + static_cast<int>(look);
}

PictureSource::PictureSource(std::string name, std::filesystem::path file, std::string group)
    : name(std::move(name)), file(std::move(file)), group(std::move(group)) {
  pugi::xml_document document;
  const pugi::xml_node root = ReadSvg(this->file, document);
  size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error("its root has no width and height");
  if (!this->group.empty() && !root.find_child_by_attribute("id", this->group.c_str())) {
    throw std::runtime_error("it has no top-level group " + this->group);
  }
  if (const pugi::xml_attribute slice = root.attribute("data-slice")) {
    std::istringstream numbers(slice.value());
    if (!(numbers >> borders.left >> borders.top >> borders.right >> borders.bottom)) {
      throw std::runtime_error("data-slice is not four numbers");
    }
  }
  const float side = std::max(size.x, size.y);
  const auto levelAt = [side](float pixels) { return LevelFor(pixels * pixels / (side * side)); };
  lowestLevel = std::min(levelAt(kSmallestPixels), 0);
  highestLevel = std::clamp(levelAt(kLargestPixels) - 1, 0, kHighestLevel);
}

const Raster& PictureSource::RasterFor(Atlas& atlas, float areaScale, Look look, float opacity) {
  const int level = std::clamp(LevelFor(areaScale), lowestLevel, highestLevel);
  // Found again, it would be found where it was, and asking again this frame notes nothing new.
  const Recent& last = recent[RecentSlot(level, look)];
  if (last.level == level && last.frame == atlas.Frame() && last.atlas == &atlas &&
      (last.noted || atlas.Warming()) && atlas.Keep(last.hold)) {
    return *last.raster;
  }
  return RasterAt(atlas, level, look, opacity < kFaint);
}

std::uint32_t PictureSource::BitOf(int level) const {
  constexpr int kBits = 32;
  const int above = level - lowestLevel;
  return above >= 0 && above < kBits ? std::uint32_t{1} << above : 0;
}

void PictureSource::NoteAsked(const Atlas& atlas, int level, Look look) {
  Asked& asks = asked[static_cast<std::size_t>(look)];
  if (const std::int64_t since = atlas.Frame() - asks.frame; since != 0) {
    asks.earlier = since == 1 ? asks.before : since == 2 ? asks.levels : 0;
    asks.before = since == 1 ? asks.levels : 0;
    asks.levels = 0;
    asks.frame = atlas.Frame();
  }
  asks.levels |= BitOf(level);
}

bool PictureSource::Passing(int level, Look look) const {
  const Asked& asks = asked[static_cast<std::size_t>(look)];
  // What a frame finds at this level it may also find one up.
  const std::uint32_t here = BitOf(level) | BitOf(level + 1);
  if ((asks.before & here) && (asks.earlier & here)) return false;
  // A size that this frame has also asked for is shown by another copy, as an icon in a bar that
  // stays while a popup shows the same one: no sign of passing through.
  const std::uint32_t lately = (asks.before | asks.earlier) & ~asks.levels;
  for (int apart = 1; apart <= kPassingLevels; ++apart) {
    if (lately & (BitOf(level - apart) | BitOf(level + 1 + apart))) return true;
  }
  return false;
}

const Raster& PictureSource::RasterAt(Atlas& atlas, int level, Look look, bool faint) {
  if (!atlas.Warming()) NoteAsked(atlas, level, look);
  // Filtering bears halving, so the next size up does as well.
  const auto found = [&]() -> const Raster* {
    for (const int candidate : {level, level + 1}) {
      RasterHold hold;
      if (const Raster* raster = atlas.Find(rasters, KeyOf(candidate, look), hold)) {
        recent[RecentSlot(level, look)] = {&atlas,           atlas.Frame(), level,
                                           !atlas.Warming(), raster,        hold};
        return raster;
      }
    }
    return nullptr;
  };
  if (const Raster* raster = found()) return *raster;
  TakeAsides(atlas);
  if (const Raster* raster = found()) return *raster;
  if (atlas.Warming()) {
    MakeAside(atlas, level, look, false);
    return atlas.White();  // only rehearsed
  }

  // A window's frame does not wait for a large one: it waits for a rough one, if it has nothing.
  // Nor for a faint one, or one passing through sizes, that has another size to show meanwhile.
  const float scale = ScaleAt(atlas, level);
  const bool prompt = atlas.GetFinish() == Finish::Prompt;
  const bool large = prompt && PixelsAt(scale) > kPromptPixels;
  const bool passing = prompt && Passing(level, look);
  const Raster* standIn =
      large || (prompt && (faint || passing)) ? Nearest(atlas, level, look) : nullptr;
  int shown = level;
  if (large || standIn) {
    // One passing through is wanted again in a frame or two.
    MakeAside(atlas, level, look, false, passing);
    if (standIn) return *standIn;
    while (PixelsAt(ScaleAt(atlas, shown)) > kRoughPixels) --shown;
  }
  const Aside* behind = Being(shown, look);
  if (atlas.Gathering()) {
    // One that an earlier window's frame stopped waiting for is still being made: a later frame
    // shows it. A final frame waits for it.
    if (behind && behind->awaited && atlas.GetFinish() == Finish::Prompt) return atlas.Clear();
    MakeAside(atlas, shown, look, true);
    return atlas.White();  // this walk is drawn again
  }
  // Nor did this frame wait for it.
  if (behind) return atlas.Clear();
  return Keep(atlas, shown, look, Make(ScaleAt(atlas, shown), look));
}

PictureSource::Aside* PictureSource::Being(int level, Look look) {
  const auto same = [&](const Aside& aside) { return aside.level == level && aside.look == look; };
  const auto found = std::ranges::find_if(asides, same);
  return found == asides.end() ? nullptr : &*found;
}

void PictureSource::MakeAside(Atlas& atlas, int level, Look look, bool awaited, bool soon) {
  Aside* aside = Being(level, look);
  bool waits = awaited;
  if (!aside) {
    const float scale = ScaleAt(atlas, level);
    aside = &asides.emplace_back(
        level, look, scale, awaited,
        Errand<Made>(
            Workers::Current(), [this, scale, look] { return Make(scale, look); },
            awaited || soon ? Errand<Made>::Haste::Awaited : Errand<Made>::Haste::Later));
    if (!std::exchange(listed, true)) Engine::Service<SourcesHolding>().sources.push_back(this);
  } else if (awaited &&
             (!aside->awaited || !aside->patient || atlas.GetFinish() == Finish::Final)) {
    // Begun ahead of need, or left by an earlier frame, and needed now: the frame waits for it, or
    // makes it if no worker has begun it, rather than making it a second time.
    if (!aside->awaited) aside->made.Hasten(Workers::Current());
    aside->awaited = true;
  } else {
    waits = false;
  }
  aside->askedAt = Time::RealNow();
  aside->askedFrame = atlas.Frame();
  atlas.Watch(aside->made.Watch());
  if (!waits) return;
  aside->patient = atlas.WaitsForNextPicture();
  atlas.Await([this, &atlas] {
    for (const Aside& waited : asides) {
      if (!waited.awaited) continue;
      if (atlas.GetFinish() == Finish::Final) {
        waited.made.Wait();
      } else {
        // Longer for its first few.
        const auto until = waited.patient ? atlas.StopsWaitingForFirst() : atlas.StopsWaiting();
        waited.made.WaitUntil(until, until - atlas.RoomToMake());
      }
    }
  });
}

void PictureSource::LetGoUnclaimed(const Atlas& atlas) {
  SourcesHolding& holding = Engine::Service<SourcesHolding>();
  const double now = Time::RealNow();
  if (now < holding.nextLook) return;
  holding.nextLook = now + kLookEverySeconds;
  const std::int64_t drawn = atlas.Frame();
  std::erase_if(holding.sources, [now, drawn](PictureSource* source) {
    // One still being made is let go once it is done, as letting it go now would wait for it.
    std::erase_if(source->asides, [now, drawn](const Aside& aside) {
      return now - aside.askedAt >= kUnclaimedSeconds && drawn > aside.askedFrame &&
             aside.made.IsReady();
    });
    source->listed = !source->asides.empty();
    return !source->listed;
  });
}

std::size_t PictureSource::HeldAside() {
  std::size_t held = 0;
  for (const PictureSource* source : Engine::Service<SourcesHolding>().sources) {
    held += source->asides.size();
  }
  return held;
}

void PictureSource::TakeAsides(Atlas& atlas) {
  for (auto aside = asides.begin(); aside != asides.end();) {
    if (!aside->made.IsReady()) {
      ++aside;
      continue;
    }
    Made made = aside->made.Take();
    // Made before the density changed, it would be the wrong size.
    if (aside->scale == ScaleAt(atlas, aside->level)) {
      Keep(atlas, aside->level, aside->look, std::move(made));
    }
    aside = asides.erase(aside);
  }
}

const Raster* PictureSource::Nearest(Atlas& atlas, int level, Look look) {
  // Roughs may lie below the lowest level; nothing lies this far from any other.
  constexpr int kFarthestApart = 16;
  for (int apart = 1; apart <= kFarthestApart; ++apart) {
    for (const int candidate : {level - apart, level + 1 + apart}) {
      if (const Raster* found = atlas.Find(rasters, KeyOf(candidate, look))) return found;
    }
  }
  return nullptr;
}

const Raster& PictureSource::Keep(Atlas& atlas, int level, Look look, Made made) {
  // Adding a raster may move those kept, or outdate what a search found.
  recent = {};
  return atlas.AddFramed(rasters, KeyOf(level, look), std::move(made.framed), made.covers);
}

PictureSource::Made PictureSource::Make(float scale, Look look) const {
  Bitmap bitmap = Rasterise(scale);
  Rect covers{{0, 0}, {1, 1}};
  if (!group.empty()) {
    const PixelBox ink = bitmap.InkBounds();
    covers = FractionOf(bitmap, ink);
    bitmap = bitmap.Cropped(ink);
  }
  if (look == Look::Grey) bitmap.TurnGrey();
  if (look == Look::White) bitmap.TurnWhite();
  return {Atlas::Framed(bitmap), covers};
}

float PictureSource::ScaleAt(const Atlas& atlas, int level) {
  return ScaleOf(level) * atlas.Density();
}

float PictureSource::PixelsAt(float scale) const { return size.x * size.y * scale * scale; }

Bitmap PictureSource::Rasterise(float scale) const {
  try {
    pugi::xml_document document;
    const pugi::xml_node root = ReadSvg(file, document);
    if (!group.empty()) KeepOnlyGroup(root, group);
    if (!root.attribute("viewBox")) {
      SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    }
    // Filling whole pixels exactly keeps a solid edge solid, so that tiles meet without a seam.
    const Vec2 pixels = glm::max(glm::round(size * scale), 1.f);
    SetAttribute(root, "width", fmt::format("{}", pixels.x));
    SetAttribute(root, "height", fmt::format("{}", pixels.y));
    SetAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream svg;
    root.print(svg, "", pugi::format_raw);
    return Bitmap::FromSvg(svg.view());
  } catch (const std::runtime_error& fault) {
    Log::Error("Picture {}: {}", name, fault.what());
    return Bitmap(1, 1);
  }
}

}  // namespace vantor
