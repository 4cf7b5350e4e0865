#pragma once

#include <cstddef>

namespace vantor {

/// The size of the pieces in which memory comes to the processor.
inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks for the first `bytes` of an object from memory, without waiting for them: for a loop that
/// will read it a few steps on. It changes nothing that is read.
template <std::size_t bytes>
[[gnu::always_inline]] inline void Prefetch(const void* object) {
  const auto* start = static_cast<const char*>(object);
  // A line apart each, and the last byte too, for an object seldom begins where a line does. The
  // count is known here, so no loop is left to run.
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes) {
    __builtin_prefetch(start + offset);
  }
  __builtin_prefetch(start + bytes - 1);
}

}  // namespace vantor
