#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/drawable.h"

namespace vantor {

/// A band through points of the world, wherever its own node is: a beam, a bolt, an aim line.
/// Without a picture it is plain colour; a picture's x runs along it.
class Line final : public Cloneable<Line, Drawable> {
 public:
  explicit Line(float width = 0.1f, Picture picture = {}, int order = 0)
      : picture(picture), width(width) {
    SetOrder(order);
  }

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
  /// Adds points as needed.
  void SetPoint(std::size_t index, Vec2 point);
  /// Takes the points and the width in its node's space instead.
  void SetLocal(bool on) { local = on; }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  void SetPicture(Picture value) { picture = value; }
  /// Repeats the picture every `length`, sliding towards the end at `tilesPerSecond`, instead of
  /// stretching it once.
  void SetTiling(float length, float tilesPerSecond = 0);

  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> points;
  Picture picture;
  float width;
  float tileLength = 0;
  float scrollSpeed = 0;
  bool local = false;
};

/// A tail that thins and fades along the path that its node took in the last moments.
class alignas(64) Trail final : public Cloneable<Trail, Drawable> {
 public:
  /// `width` is in world units.
  explicit Trail(float seconds = 0.15f, float width = 0.2f, int order = 0)
      : seconds(seconds), width(width) {
    SetOrder(order);
  }

  void SetSeconds(float value) { seconds = value; }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  /// Forgets the path, as after a jump to another place.
  void Clear() { marks.clear(); }

  void OnEnable() override { Clear(); }
  void Arrange() override;
  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };
  /// The oldest first. A trail bends at so few places that they are kept in it, beside what each
  /// frame reads of it, and only past that many on the heap.
  class Marks {
   public:
    std::size_t size() const { return count; }
    std::span<const Mark> Items() const {
      return {count <= kNear ? near.data() : far.data(), count};
    }
    const Mark& operator[](std::size_t i) const { return Items()[i]; }
    const Mark& back() const { return Items()[count - 1]; }
    void clear() {
      count = 0;
      far.clear();
    }
    void push_back(const Mark& mark);
    void pop_back() { Remove(count - 1); }
    void pop_front() { Remove(0); }

   private:
    static constexpr std::size_t kNear = 4;
    void Remove(std::size_t index);

    std::uint32_t count = 0;
    std::array<Mark, kNear> near{};
    /// All of them, while there are more than `kNear`.
    std::vector<Mark> far;
  };

  float seconds;
  float width;
  Marks marks;
};

}  // namespace vantor
