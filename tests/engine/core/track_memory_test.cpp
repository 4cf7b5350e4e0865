#include "engine/tween/track_memory.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantor
