#pragma once

#include <type_traits>
#include <variant>

namespace vantor {

enum class ParameterType { Boolean, Trigger, Float, Integer };

enum class CompareType {
  BooleanTrue,
  BooleanFalse,
  Trigger,
  FloatGreater,
  FloatLess,
  IntegerEqual,
  IntegerNotEqual,
  IntegerGreater,
  IntegerLess
};

/// Nothing, a boolean, a whole number or a real one.
using ParameterValue = std::variant<std::monostate, bool, int, float>;

/// Names a parameter: a number, or a value of the owner's own enumeration of states.
struct ParameterId {
  template <class Id>
  requires std::is_enum_v<Id> || std::is_same_v<Id, int> ParameterId(Id id)
      : value(static_cast<int>(id)) {}

  int value;
};

/// One input of a reaction machine. It holds values of its own type and refuses any other.
class BaseParameter {
 public:
  explicit BaseParameter(ParameterType paraType) : paraType(paraType) { SetValue({}); }

  ParameterType Type() const { return paraType; }
  /// Nothing stands for false or zero.
  void SetValue(ParameterValue offered);
  bool IsValueEqual(ParameterValue other) const;
  /// A comparison meant for another type never passes.
  bool IsPass(CompareType compareType, ParameterValue other) const;

 private:
  ParameterType paraType;
  ParameterValue value;
};

}  // namespace vantor
