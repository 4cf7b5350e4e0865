#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vantor {

enum class LogLevel { Info, Warning, Error };

/// The platform's log. Lines go to standard error unless a `LogCapture` is alive.
struct Log {
  static void Write(LogLevel level, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

/// Takes the log's lines for as long as it lives. The newest capture alone receives them.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  friend struct Log;
  Sink sink;
};

}  // namespace vantor
