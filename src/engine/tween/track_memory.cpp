#include "engine/tween/track_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace vantor {
namespace {

/// Blocks of every size are a whole number of cache lines, up to the largest.
constexpr std::size_t kSizes = TrackMemory::kLargest / TrackMemory::kLine;
/// How many blocks a size asks the heap for at once.
constexpr std::size_t kBlocksPerChunk = 64;

/// The blocks of each size that wait to be handed out again, the last handed back on top, and the
/// chunks that they come from. They are kept apart from the blocks themselves, which have mostly
/// left the cache by then: taking one then needs no read of it. Every block of a chunk is either in
/// use or on its size's stack, and a chunk goes back to the heap only when all of them are there.
struct Pool {
  std::vector<void*> free;
  std::vector<std::byte*> chunks;
};

std::array<Pool, kSizes>& Pools() {
  static auto* const pools = new std::array<Pool, kSizes>();
  return *pools;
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

std::size_t BlockBytes(std::size_t size) { return (size + 1) * TrackMemory::kLine; }
std::size_t ChunkBytes(std::size_t size) { return BlockBytes(size) * kBlocksPerChunk; }

/// Carves a new chunk into blocks of that size, handed out from its start onward.
void AddChunk(Pool& pool, std::size_t size) {
  auto* const chunk = static_cast<std::byte*>(FromHeap(ChunkBytes(size)));
  pool.chunks.insert(std::ranges::upper_bound(pool.chunks, chunk), chunk);
  for (std::size_t i = kBlocksPerChunk; i-- > 0;) pool.free.push_back(chunk + i * BlockBytes(size));
}

/// Hands back the chunks whose blocks are all free.
void TidyPool(Pool& pool) {
  // The chunks are in order of address, so each free block finds its own by a search.
  const auto chunkOf = [&pool](const void* block) {
    return static_cast<std::size_t>(
        std::ranges::upper_bound(pool.chunks, static_cast<const std::byte*>(block)) -
        pool.chunks.begin() - 1);
  };
  std::vector<std::size_t> freeIn(pool.chunks.size());
  for (const void* block : pool.free) ++freeIn[chunkOf(block)];
  if (std::ranges::find(freeIn, kBlocksPerChunk) == freeIn.end()) return;
  std::erase_if(pool.free,
                [&](const void* block) { return freeIn[chunkOf(block)] == kBlocksPerChunk; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pool.chunks.size(); ++i) {
    if (freeIn[i] == kBlocksPerChunk) {
      ::operator delete (pool.chunks[i], std::align_val_t{TrackMemory::kLine});
    } else {
      pool.chunks[kept++] = pool.chunks[i];
    }
  }
  pool.chunks.resize(kept);
  pool.chunks.shrink_to_fit();
  pool.free.shrink_to_fit();
}

}  // namespace

void* TrackMemory::Take(std::size_t bytes) {
  if (!IsKept(bytes)) return FromHeap(bytes);
  Pool& pool = Pools()[SizeIndex(bytes)];
  if (pool.free.empty()) AddChunk(pool, SizeIndex(bytes));
  void* const block = pool.free.back();
  pool.free.pop_back();
  return block;
}

void TrackMemory::Give(void* block, std::size_t bytes) {
  if (!block) return;
  if (!IsKept(bytes)) return ::operator delete (block, std::align_val_t{kLine});
  Pools()[SizeIndex(bytes)].free.push_back(block);
}

void TrackMemory::Tidy() {
  for (Pool& pool : Pools()) TidyPool(pool);
}

std::size_t TrackMemory::HeldBytes() {
  std::size_t held = 0;
  for (std::size_t size = 0; size < kSizes; ++size)
    held += Pools()[size].chunks.size() * ChunkBytes(size);
  return held;
}

}  // namespace vantor
