#include "engine/tween/track_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/tween/track.h"

namespace vantor {
namespace {

#if defined(__SANITIZE_ADDRESS__)

// The tweens' blocks are kept for reuse in a normal build; under the sanitizer a track that is read
// after it has ended, here or in any other test, must still be caught.
TEST(TrackMemory, UnderTheAddressSanitizerABlockGivenBackCannotBeReadUnseen) {
  for (const std::size_t bytes : {std::size_t{1}, sizeof(Track), TrackMemory::kLargest}) {
    void* const block = TrackMemory::Take(bytes);
    TrackMemory::Give(block, bytes);
    EXPECT_TRUE(__asan_address_is_poisoned(block)) << bytes;
  }
}

#endif

TEST(TrackMemory, TidyingHandsBackOnlyWholeFreeChunksAndSpoilsNoBlockInUse) {
  // Blocks of a few sizes are taken and given back at random, each filled with its own mark, and
  // a tidy now and then must leave every block in use as it was.
  struct Held {
    std::byte* block;
    std::size_t bytes;
    std::byte mark;
  };
  std::mt19937 random(11);
  std::vector<Held> held;
  // Tests run before this one may have left whole chunks free, which the first tidy would hand
  // back: what it holds then is what their blocks still in use need.
  TrackMemory::Tidy();
  const std::size_t before = TrackMemory::HeldBytes();
  const auto intact = [](const Held& it) {
    return std::all_of(it.block, it.block + it.bytes, [&it](std::byte b) { return b == it.mark; });
  };
  for (int round = 0; round < 40; ++round) {
    // Busy rounds and quiet ones, so that whole chunks come free.
    const bool busy = round % 4 < 2;
    for (int i = 0; i < 300; ++i) {
      if (busy || held.empty() || random() % 4 == 0) {
        const std::size_t bytes = std::size_t{1} + random() % (3 * TrackMemory::kLine);
        const auto mark = static_cast<std::byte>(random());
        auto* const block = static_cast<std::byte*>(TrackMemory::Take(bytes));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % TrackMemory::kLine, 0u);
        std::fill(block, block + bytes, mark);
        held.push_back({block, bytes, mark});
      } else {
        const std::size_t index = random() % held.size();
        ASSERT_TRUE(intact(held[index]));
        TrackMemory::Give(held[index].block, held[index].bytes);
        held[index] = held.back();
        held.pop_back();
      }
    }
    if (round % 3 == 2) TrackMemory::Tidy();
    for (const Held& it : held) ASSERT_TRUE(intact(it)) << "round " << round;
  }
  std::size_t inUse = 0;
  for (const Held& it : held) {
    inUse += it.bytes;
    TrackMemory::Give(it.block, it.bytes);
  }
  EXPECT_GT(inUse, 0u);
  TrackMemory::Tidy();
  EXPECT_EQ(TrackMemory::HeldBytes(), before);
}

}  // namespace
}  // namespace vantor
