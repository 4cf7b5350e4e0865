#include "platform/memory.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace vantor {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

/// What the heaps hold from the system, free or not.
std::size_t TakenBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.arena + heap.hblkhd;
}

/// A block that is written, so that it is really taken.
std::unique_ptr<char[]> Block(std::size_t bytes) {
  auto block = std::make_unique<char[]>(bytes);
  std::memset(block.get(), 1, bytes);
  return block;
}

// Left to itself, the allocator would take the freed 24 MB as a sign to keep every block up to that
// size, the way a large picture's pixels raise it, and the picture after it would stay with the
// process once freed. It runs in a process of its own: a heap that already had room for the
// picture would keep it without the advice as well.
TEST(Memory, LargeBlocksGoBackWhenFreedAfterALargerOne) {
  constexpr std::size_t kLargest = 24 << 20;
  constexpr std::size_t kPicture = 4 << 20;
  constexpr std::size_t kKeptFreeEnd = 512 << 10;
  ASSERT_LT(mallinfo2().fordblks, kPicture);
  ASSERT_TRUE(HandBackFreedMemory());
  Block(kLargest).reset();
  const std::size_t before = TakenBytes();
  Block(kPicture).reset();
  EXPECT_LE(TakenBytes(), before + kKeptFreeEnd);
}

#else

TEST(Memory, LargeBlocksGoBackWhenFreedAfterALargerOne) { EXPECT_FALSE(HandBackFreedMemory()); }

#endif

// The settings the program was started with stay as they are, and one that already speaks of large
// pages, for them or against them, is never overruled.
TEST(Memory, LargePagesAreAddedToTheLibrarySettingsOnce) {
  const struct {
    const char* given;
    std::optional<std::string> wanted;
  } cases[] = {
      {nullptr, "glibc.malloc.hugetlb=1"},
      {"", "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=1", std::nullopt},
      {"glibc.malloc.hugetlb=0", std::nullopt},
      {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
  };
  for (const auto& [given, wanted] : cases) {
    EXPECT_EQ(WithLargePages(given), wanted) << (given ? given : "(none)");
  }
}

}  // namespace
}  // namespace vantor
