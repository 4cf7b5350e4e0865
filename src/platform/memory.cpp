#include "platform/memory.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace vantor {
namespace {

/// A block this large, a picture of about 720 pixels square, is mapped on its own and goes back
/// whole when freed. Smaller ones come and go too often to be worth a mapping each.
constexpr int kOwnMappingBytes = 2 << 20;
/// A heap whose free end grows past this gives the rest back.
constexpr int kKeptFreeEndBytes = 512 << 10;
/// The library's settings, and the one that grows the heap in large pages.
constexpr const char* kLibrarySettings = "GLIBC_TUNABLES";
constexpr std::string_view kLargePages = "glibc.malloc.hugetlb";

/// Whether the program runs inside a tool that brings its own allocator and would not follow it
/// into a new start.
bool UnderAnotherAllocator() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return true;
#elif defined(RUNNING_ON_VALGRIND)
  return RUNNING_ON_VALGRIND != 0;
#else
  return false;
#endif
}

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

std::optional<std::string> WithLargePages(const char* settings) {
  // Settings are names and values joined by colons; a large-page setting already there, whatever
  // its value, is left to stand.
  const std::string_view given = settings ? settings : "";
  if (given.find(kLargePages) != std::string_view::npos) return std::nullopt;
  std::string wanted(given);
  if (!wanted.empty()) wanted += ':';
  wanted += kLargePages;
  wanted += "=1";
  return wanted;
}

void StartInLargePages(char** argv) {
#if defined(__GLIBC__)
  if (UnderAnotherAllocator()) return;
  const std::optional<std::string> settings = WithLargePages(std::getenv(kLibrarySettings));
  if (!settings) return;
  // Set first, so that a start that fails, or a program that starts others, is not asked again.
  if (setenv(kLibrarySettings, settings->c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
#else
  (void)argv;
#endif
}

}  // namespace vantor
