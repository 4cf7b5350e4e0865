#include "engine/tween/track_memory.h"

#include <array>
#include <new>

namespace vantor {
namespace {

/// Blocks of every size are a whole number of cache lines, up to the largest.
constexpr std::size_t kSizes = TrackMemory::kLargest / TrackMemory::kLine;
/// How many blocks a size asks the heap for at once.
constexpr std::size_t kBlocksPerChunk = 64;

/// A block that is waiting to be handed out again holds the next such block of its size.
struct FreeBlock {
  FreeBlock* next;
};

/// The first free block of each size. The chunks are never handed back to the heap: every block in
/// them is either in use or on one of these lists.
std::array<FreeBlock*, kSizes> freeBlocks{};

std::size_t SizeIndex(std::size_t bytes) {
  return bytes == 0 ? 0 : (bytes - 1) / TrackMemory::kLine;
}

void* FromHeap(std::size_t bytes) {
  return ::operator new (bytes, std::align_val_t{TrackMemory::kLine});
}

/// Carves a new chunk into blocks of that size, handed out from its start onward.
void AddChunk(std::size_t size) {
  const std::size_t blockBytes = (size + 1) * TrackMemory::kLine;
  auto* const chunk = static_cast<std::byte*>(FromHeap(blockBytes * kBlocksPerChunk));
  for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
    auto* const block = new (chunk + i * blockBytes) FreeBlock{freeBlocks[size]};
    freeBlocks[size] = block;
  }
}

}  // namespace

void* TrackMemory::Take(std::size_t bytes) {
  if (bytes > kLargest) return FromHeap(bytes);
  const std::size_t size = SizeIndex(bytes);
  if (!freeBlocks[size]) AddChunk(size);
  FreeBlock* const block = freeBlocks[size];
  freeBlocks[size] = block->next;
  return block;
}

void TrackMemory::Give(void* block, std::size_t bytes) {
  if (!block) return;
  if (bytes > kLargest) return ::operator delete (block, std::align_val_t{kLine});
  const std::size_t size = SizeIndex(bytes);
  freeBlocks[size] = new (block) FreeBlock{freeBlocks[size]};
}

}  // namespace vantor
