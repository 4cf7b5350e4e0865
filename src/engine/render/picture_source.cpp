#include "engine/render/picture_source.h"

#include <algorithm>

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace vantor {
namespace {

/// Enlarging stops at this side, or at four times the natural one: what is blown up further is a
/// glow, or is passing through.
constexpr float kLargestPixels = 1100;
constexpr int kHighestLevel = 4;
constexpr float kSmallestPixels = 12;
/// More than this takes a good part of a frame to rasterise.
constexpr float kStallingPixels = 360 * 360;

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

const Raster& PictureSource::RasterFor(Atlas& atlas, float areaScale, Look look) {
  return RasterAt(atlas, std::clamp(LevelFor(areaScale), lowestLevel, highestLevel), look);
}

const Raster& PictureSource::RasterAt(Atlas& atlas, int level, Look look) {
  const auto keyOf = [look](int rung) {
    return rung * static_cast<int>(Look::Count) + static_cast<int>(look);
  };
  // Filtering bears halving, so the next size up does as well.
  for (const int candidate : {level, level + 1}) {
    if (const Raster* found = atlas.Find(rasters, keyOf(candidate))) return *found;
  }

  const float scale = ScaleOf(level) * atlas.Density();
  const auto stalls = [this](float s) { return size.x * size.y * s * s > kStallingPixels; };
  const bool inHaste = atlas.GetFinish() == Finish::Prompt && stalls(scale);
  std::optional<Bitmap> made = inHaste ? RasteriseAside(scale) : Rasterise(scale);
  if (!made) {
    int rough = level - 1;
    while (stalls(ScaleOf(rough) * atlas.Density()) && !atlas.Find(rasters, keyOf(rough))) --rough;
    return RasterAt(atlas, rough, look);
  }

  Bitmap& bitmap = *made;
  Rect covers{{0, 0}, {1, 1}};
  if (!group.empty()) {
    const PixelBox ink = bitmap.InkBounds();
    covers = FractionOf(bitmap, ink);
    bitmap = bitmap.Cropped(ink);
  }
  if (look == Look::Grey) bitmap.TurnGrey();
  if (look == Look::White) bitmap.TurnWhite();
  return atlas.Add(rasters, keyOf(level), bitmap, covers);
}

std::optional<Bitmap> PictureSource::RasteriseAside(float scale) {
  if (aside.valid()) {
    if (aside.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    Bitmap bitmap = aside.get();
    if (asideScale == scale) return bitmap;
  }
  asideScale = scale;
  aside = std::async(std::launch::async, [this, scale] { return Rasterise(scale); });
  return std::nullopt;
}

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
