#include "engine/tween/track_memory.h"

#include <array>
#include <new>
#include <vector>

namespace vantor {
namespace {

/// Blocks of every size are a whole number of cache lines, up to the largest.
constexpr std::size_t kSizes = TrackMemory::kLargest / TrackMemory::kLine;
/// How many blocks a size asks the heap for at once.
constexpr std::size_t kBlocksPerChunk = 64;

/// The blocks of each size that wait to be handed out again, the last handed back on top. They are
/// kept apart from the blocks themselves, which have mostly left the cache by then: taking one
/// then needs no read of it. The chunks are never handed back to the heap: every block in them is
/// either in use or on one of these stacks.
std::array<std::vector<void*>, kSizes>& FreeBlocks() {
  static auto* const blocks = new std::array<std::vector<void*>, kSizes>();
  return *blocks;
}

#if defined(__SANITIZE_ADDRESS__)
/// Under the address sanitizer every block is the heap's own and goes back to it, as a block kept
/// for the next tween would hide a track read after it has ended, which the sanitizer is there to
/// catch.
constexpr bool kReusesBlocks = false;
#else
constexpr bool kReusesBlocks = true;
#endif

bool IsKept(std::size_t bytes) { return kReusesBlocks && bytes <= TrackMemory::kLargest; }

std::size_t SizeIndex(std::size_t bytes) {
  return bytes == 0 ? 0 : (bytes - 1) / TrackMemory::kLine;
}

void* FromHeap(std::size_t bytes) {
  return ::operator new (bytes, std::align_val_t{TrackMemory::kLine});
}

/// Carves a new chunk into blocks of that size, handed out from its start onward.
void AddChunk(std::vector<void*>& free, std::size_t size) {
  const std::size_t blockBytes = (size + 1) * TrackMemory::kLine;
  auto* const chunk = static_cast<std::byte*>(FromHeap(blockBytes * kBlocksPerChunk));
  for (std::size_t i = kBlocksPerChunk; i-- > 0;) free.push_back(chunk + i * blockBytes);
}

}  // namespace

void* TrackMemory::Take(std::size_t bytes) {
  if (!IsKept(bytes)) return FromHeap(bytes);
  std::vector<void*>& free = FreeBlocks()[SizeIndex(bytes)];
  if (free.empty()) AddChunk(free, SizeIndex(bytes));
  void* const block = free.back();
  free.pop_back();
  return block;
}

void TrackMemory::Give(void* block, std::size_t bytes) {
  if (!block) return;
  if (!IsKept(bytes)) return ::operator delete (block, std::align_val_t{kLine});
  FreeBlocks()[SizeIndex(bytes)].push_back(block);
}

}  // namespace vantor
