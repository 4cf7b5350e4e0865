#pragma once

#include <cstddef>

namespace vantor {

/// The small blocks that tweens are made of: their tracks, settings, parts and entries by target. A
/// heavy battle makes and ends thousands of them a second, so each size keeps the blocks it has
/// handed back, and hands them out again last in, first out: the tracks of one tween are made
/// together and mostly end together, so they come to lie side by side. What it once held it keeps
/// until `Tidy`; only the game's one thread makes and ends tweens.
class TrackMemory {
 public:
  static constexpr std::size_t kLine = 64;
  /// Anything larger, such as the table of a map by target, comes from the heap as usual.
  static constexpr std::size_t kLargest = 8 * kLine;

  /// A block of at least that many bytes, starting on a cache line.
  static void* Take(std::size_t bytes);
  /// Takes back a block that `Take` gave for that many bytes.
  static void Give(void* block, std::size_t bytes);
  /// Hands back to the heap every chunk of blocks of which none is in use, as a busy battle leaves
  /// many more than the next needs. The blocks kept keep their order.
  static void Tidy();
  /// What it holds from the heap for blocks that it keeps, in use or not.
  static std::size_t HeldBytes();
};

/// Lets a standard container or shared pointer keep its blocks in `TrackMemory`.
template <class T>
struct TrackAllocator {
  using value_type = T;
  static_assert(alignof(T) <= TrackMemory::kLine);

  TrackAllocator() = default;
  template <class U>
  TrackAllocator(const TrackAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(TrackMemory::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { TrackMemory::Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const TrackAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace vantor
