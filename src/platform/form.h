#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct FormField {
  std::string name;
  std::string value;

  bool operator==(const FormField&) const = default;
};

/// The fields of a posted form, in the order they travel.
using Form = std::vector<FormField>;

/// The form as an application/x-www-form-urlencoded body.
std::string EncodeForm(const Form& form);
/// The fields of such a body. A malformed escape stands for itself.
Form DecodeForm(std::string_view body);
/// The value of the first field called `name`; empty when there is none.
std::string_view FieldOf(const Form& form, std::string_view name);

}  // namespace vantor
