#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace vantor {

/// One JSON object that is being written or read. A stored form is described once, as calls that
/// pair each key with its value; writing takes the values and reading fills them, so that the two
/// directions cannot drift apart.
class Form {
 public:
  using Fields = std::function<void(Form&)>;

  /// The values that play can produce. Reading clamps to them.
  struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
  };
  enum class FlagStyle { ZeroOrOne, TrueOrFalse };

  /// With an indent, one value a line, for people to read.
  static std::string Write(FlagStyle style, const Fields& fields, int indent = kCompact);
  static constexpr int kCompact = -1;
  /// Throws BadDocument at the first key that is missing or of the wrong type.
  static void Read(std::string_view text, const Fields& fields,
                   FlagStyle style = FlagStyle::ZeroOrOne);

  virtual ~Form() = default;

  /// Whether a key that older saves lack is there. A form being written has every key.
  virtual bool Has(std::string_view key) const = 0;

  virtual void Int(std::string_view key, int& value, Range range) = 0;
  virtual void Time(std::string_view key, Ticks& value) = 0;
  virtual void Real(std::string_view key, double& value) = 0;
  virtual void Text(std::string_view key, std::string& value) = 0;
  virtual void Flag(std::string_view key, bool& value) = 0;
  /// Reading gives the list the stored length.
  virtual void Flags(std::string_view key, std::vector<bool>& values) = 0;
  virtual void Record(std::string_view key, const Fields& fields) = 0;

  void Int(std::string_view key, int& value) { Int(key, value, Range{}); }
  /// An int that is never negative.
  void Count(std::string_view key, int& value) { Int(key, value, {.least = 0}); }

  /// An enumerator by its number, unchecked.
  template <class Kind>
  void Enum(std::string_view key, Kind& value) {
    int number = static_cast<int>(value);
    Int(key, number);
    value = static_cast<Kind>(number);
  }

  /// A list of records; reading gives it the stored length.
  template <class Item, class ItemFields>
  void List(std::string_view key, std::vector<Item>& items, ItemFields fields) {
    const std::size_t stored = Records(key, items.size(), [&](Form& form, std::size_t index) {
      if (index == items.size()) items.emplace_back();
      fields(form, items[index]);
    });
    items.resize(stored);
  }

  /// A list of records that keeps its length. Stored records are matched by position; any beyond
  /// the list are checked and dropped.
  template <class Item, class ItemFields>
  void FixedList(std::string_view key, std::vector<Item>& items, ItemFields fields) {
    Records(key, items.size(), [&](Form& form, std::size_t index) {
      Item spare{};
      fields(form, index < items.size() ? items[index] : spare);
    });
  }

 protected:
  using EntryFields = std::function<void(Form&, std::size_t index)>;

  /// Visits `count` records to write, or all that are stored, and returns how many it visited.
  virtual std::size_t Records(std::string_view key, std::size_t count,
                              const EntryFields& fields) = 0;
};

}  // namespace vantor
