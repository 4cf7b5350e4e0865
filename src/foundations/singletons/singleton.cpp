/*
 * Formats the singletons' log lines: ordinary notes are subject to the `CoreLogEnable` setting,
 * while errors pass a plain `true` and so do not depend on it.
 */
#include "foundations/singletons/singleton.h"

#include <fmt/format.h>

#include "foundations/logs.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

void LogSingleton(std::string_view family, const std::type_info& type, std::string_view what) {
  Logs::Log(fmt::format("[{}][{}] {}", family, SimpleName(type), what),
            Logs::Settings().CoreLogEnable);
}

void LogSingletonError(const std::type_info& type, std::string_view what) {
  Logs::LogError(fmt::format("[SingletonMono][{}] {}", SimpleName(type), what), true);
}

}  // namespace vantor
