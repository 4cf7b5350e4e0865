#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantor {

// An enumeration whose values count up from 0 gets its names by declaring, beside it,
// `constexpr const auto& EnumNames(TheEnum)` that returns them in order.

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumNames(value);
};

/// The enumerator's own name, such as "B_3"; empty for a value outside the enumeration.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
  const auto& names = EnumNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view{};
}

/// The enumerator of that name, if there is one.
template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  const auto& names = EnumNames(Enum{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace vantor
