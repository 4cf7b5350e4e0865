#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace vantor {

// The one place where memory is counted by hand: every other lifetime is built on it.
Object::Object() : lifeline(std::make_unique<Lifeline>().release()) {}

Object::~Object() {
  lifeline->alive = false;
  if (lifeline->tweens) lifeline->EndTweens();
  lifeline->Release();
}

void Lifeline::Free() { std::default_delete<Lifeline>()(this); }

void FailOnEmptyRef(const std::type_info& refType) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("use of an empty ") + (name ? name.get() : "reference"));
}

}  // namespace vantor
