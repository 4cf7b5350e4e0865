/*
 * Hands each line to the newest living capture, or to standard error when there is none, with one
 * lock around both the list and the writing.
 */
#include "platform/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace vantor {
namespace {

// Recursive because a sink runs with the lock held: one that logs again on the same thread would
// otherwise deadlock.
std::recursive_mutex logMutex;
std::vector<const LogCapture*> captures;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  static constexpr std::array kLevelNames{"info", "warning", "error"};
  const std::scoped_lock lock(logMutex);
  if (captures.empty()) {
    fmt::print(stderr, "{}: {}\n", kLevelNames[static_cast<std::size_t>(level)], line);
  } else {
    captures.back()->sink(level, line);
  }
}

LogCapture::LogCapture(Sink sink) : sink(std::move(sink)) {
  const std::scoped_lock lock(logMutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(logMutex);
  std::erase(captures, this);
}

}  // namespace vantor
