#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantor {
namespace {

/// A block this large, a picture of about 720 pixels square, is mapped on its own and goes back
/// whole when freed. Smaller ones come and go too often to be worth a mapping each.
constexpr int kOwnMappingBytes = 2 << 20;
/// A heap whose free end grows past this gives the rest back.
constexpr int kKeptFreeEndBytes = 512 << 10;

}  // namespace

bool HandBackFreedMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  return mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) == 1 &&
         mallopt(M_TRIM_THRESHOLD, kKeptFreeEndBytes) == 1;
#else
  // The sanitizer's allocator, and others, keep memory in their own way.
  return false;
#endif
}

}  // namespace vantor
