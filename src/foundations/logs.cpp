/*
 * Writes the foundations' log lines and shortens class names for them.
 */
#include "foundations/logs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace vantor {

Logs::Switches& Logs::Settings() { return Engine::Service<Switches>(); }

void Logs::Log(std::string_view message, bool forceLog) {
  // Qualified, because inside `Logs` a plain `Log` would mean this very method.
  if (forceLog || IsEnable()) vantor::Log::Write(LogLevel::Info, message);
}

void Logs::LogError(std::string_view message, bool forceLog) {
  if (forceLog || IsEnable()) vantor::Log::Write(LogLevel::Error, message);
}

void OnPointBoxColider(const Collider& box, Vec2 /*point*/) {
  vantor::Log::Write(LogLevel::Info, box.GetNode().Name());
}

std::string SimpleName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `std::free`. On failure it returns null, and the
  // raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' skips scopes in template arguments: "a::Pool<b::Item>"
  // becomes "Pool<b::Item>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace vantor
