/*
 * Turns picture names into light handles on shared sources. The constructor and Piece both ask one
 * library held by the engine, which loads a source at its first request and returns the same
 * pointer from then on, so handles with the same name and group compare equal. Size, borders and
 * fitting are read through that pointer, with a default when it is null.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/render/picture_source.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vantor {
namespace {

std::filesystem::path FileOf(std::string_view name) {
  return Engine::Current().GetPlatform().assetDirectory / "art" / (std::string(name) + ".svg");
}

/// Every picture that has been asked for. One that failed stays as none, and is reported once.
class PictureLibrary {
 public:
  PictureSource* Open(std::string_view name, std::string_view group) {
    if (name.empty()) return nullptr;
    // The group is part of the key, so "ship#" for the whole and "ship#hull" for a piece are
    // separate sources.
    key.assign(name).append("#").append(group);
    const auto [entry, isNew] = sources.try_emplace(key);
    if (isNew) entry->second = Load(name, group);
    return entry->second.get();
  }

 private:
  static std::unique_ptr<PictureSource> Load(std::string_view name, std::string_view group) {
    try {
      return std::make_unique<PictureSource>(std::string(name), FileOf(name), std::string(group));
    } catch (const std::runtime_error& fault) {
      Log::Error("Picture {}: {}", name, fault.what());
      return nullptr;
    }
  }

  // Nothing is erased, so the pointers given out stay good as the map grows.
  std::unordered_map<std::string, std::unique_ptr<PictureSource>> sources;
  /// Kept so that a look-up allocates nothing.
  std::string key;
};

}  // namespace

Picture::Picture(std::string_view name)
    : source(Engine::Service<PictureLibrary>().Open(name, {})) {}

Picture Picture::Piece(std::string_view name, std::string_view groupId) {
  Picture piece;
  piece.source = Engine::Service<PictureLibrary>().Open(name, groupId);
  return piece;
}

// Looks only for the file, which may still fail to load.
bool Picture::Exists(std::string_view name) {
  return std::filesystem::is_regular_file(FileOf(name));
}

std::string_view Picture::Name() const { return source ? source->name : std::string_view(); }

Vec2 Picture::Size() const { return source ? source->size : Vec2(); }

Borders Picture::GetBorders() const { return source ? source->borders : Borders(); }

bool Picture::IsSliced() const {
  const Borders borders = GetBorders();
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

Rect Picture::FittedIn(const Rect& box) const {
  if (!source) return box;
  // A mirrored box has negative sides, so room is measured without signs and they are put back
  // afterwards: 200 by 100 in a box of 100 by -100 has room (0.5, 1) and becomes 100 by -50.
  const Vec2 room = glm::abs(box.Size()) / source->size;
  return Rect::Around(box.Centre(),
                      source->size * std::min(room.x, room.y) * glm::sign(box.Size()));
}

}  // namespace vantor
