#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "data/kinds/enum_names.h"
#include "engine/assets/document.h"

namespace vantor {

/// An enumerator, written as its name.
template <NamedEnum Enum>
Enum ReadEnum(const Document& value) {
  return static_cast<Enum>(value.OneOf(EnumNames(Enum{})));
}

inline int ReadPositive(const Document& value) {
  return value.Int(1, std::numeric_limits<int>::max());
}

/// The rows of a list that must have from `fewest` to `most` of them.
template <class Read>
auto ReadRows(const Document& list, int fewest, int most, Read read) {
  auto rows = list.Map(read);
  list.Require(std::ssize(rows) >= fewest, "too few rows");
  list.Require(std::ssize(rows) <= most, "too many rows");
  return rows;
}

/// The rows of a list that must not be empty.
template <class Read>
auto ReadRows(const Document& list, Read read) {
  return ReadRows(list, 1, std::numeric_limits<int>::max(), read);
}

/// The rows of a list with exactly one per enumerator, in order, so that a row's `Type` is also
/// its index.
template <class Read>
auto ReadRowPerKind(const Document& list, int kinds, Read read) {
  int index = 0;
  return ReadRows(list, kinds, kinds, [&](const Document& row) {
    auto value = read(row);
    row.Require(static_cast<int>(value.Type) == index++, "rows must follow the order of the kinds");
    return value;
  });
}

}  // namespace vantor
