#pragma once

#include <cstddef>
#include <cstdint>

namespace vantor {

/// The size of the pieces in which memory comes to the processor.
inline constexpr std::uintptr_t kCacheLineBytes = 64;

/// Asks for the first `bytes` of an object from memory, without waiting for them: for a loop that
/// will read it a few steps on. It changes nothing that is read.
template <std::size_t bytes>
[[gnu::always_inline]] inline void Prefetch(const void* object) {
  const auto start = reinterpret_cast<std::uintptr_t>(object);
  // Every line that the bytes touch, as an object seldom begins where a line does.
  for (std::uintptr_t line = start & ~(kCacheLineBytes - 1); line < start + bytes;
       line += kCacheLineBytes) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace vantor
