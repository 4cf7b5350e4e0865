/*
 * Holds one typed value for the reaction machine and tests it against conditions. `SetValue` keeps
 * the variant's alternative in step with `paraType`, starting from the constructor, and `IsPass`
 * relies on that when it takes a bool out.
 */
#include "foundations/reactions/parameter.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/log.h"

namespace vantor {
namespace {

/// By `ParameterType`.
constexpr std::array<ParameterValue, 4> kZeros = {false, false, 0.f, 0};
/// By the alternative that a `ParameterValue` holds.
constexpr std::array<std::string_view, 4> kValueNames = {"nothing", "bool", "int", "float"};

}  // namespace

void BaseParameter::SetValue(ParameterValue offered) {
  // `at` throws for a type outside the enumeration, so the type has to be checked before a
  // parameter is constructed.
  const ParameterValue& zero = kZeros.at(static_cast<std::size_t>(paraType));
  if (std::holds_alternative<std::monostate>(offered)) {
    value = zero;
  } else if (offered.index() == zero.index()) {
    // There is no conversion: a Float parameter offered the int 3 keeps its old value.
    value = offered;
  } else if (std::holds_alternative<bool>(zero)) {
    Log::Warning("{}Para, must setValue with Bool, not {}",
                 paraType == ParameterType::Boolean ? "Boolean" : "Trigger",
                 kValueNames[offered.index()]);
  }
}

bool BaseParameter::IsValueEqual(ParameterValue other) const {
  const float* mine = std::get_if<float>(&value);
  const float* theirs = std::get_if<float>(&other);
  if (!mine || !theirs) return value == other;
  return std::abs(*mine - *theirs) <= std::numeric_limits<float>::denorm_min();
}

bool BaseParameter::IsPass(CompareType compareType, ParameterValue other) const {
  // Variants order by alternative before value, so without this test the float 0.5 would count as
  // greater than the int 9.
  const bool alike = value.index() == other.index();
  const bool reals = alike && paraType == ParameterType::Float;
  const bool wholes = alike && paraType == ParameterType::Integer;
  switch (compareType) {
    case CompareType::BooleanTrue:
      // The type is tested first because `std::get<bool>` throws on a number. `other` plays no
      // part in these three cases.
      return paraType == ParameterType::Boolean && std::get<bool>(value);
    case CompareType::BooleanFalse:
      return paraType == ParameterType::Boolean && !std::get<bool>(value);
    case CompareType::Trigger:
      return paraType == ParameterType::Trigger && std::get<bool>(value);
    case CompareType::FloatGreater:
      return reals && value > other;
    case CompareType::FloatLess:
      return reals && value < other;
    case CompareType::IntegerEqual:
      return wholes && value == other;
    case CompareType::IntegerNotEqual:
      return wholes && value != other;
    case CompareType::IntegerGreater:
      return wholes && value > other;
    case CompareType::IntegerLess:
      return wholes && value < other;
  }
  return false;
}

}  // namespace vantor
