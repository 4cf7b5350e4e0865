/*
 * Implements both directions of Form over JSON. Write runs a description against a FormWriter,
 * which gathers the values into an ordered object and prints it; Read parses the text and runs the
 * description against a FormReader, which fills the values in place. Each nested record gets a
 * writer or reader of its own with the same flag style. A fault in reading throws midway and
 * leaves the values read so far changed, so a caller that needs all or nothing reads into copies.
 */
#include "data/forms/form.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/document.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

class FormWriter final : public Form {
 public:
  explicit FormWriter(FlagStyle style) : style(style) {}

  /// The object that some fields make.
  Json Object(const Fields& fields) const {
    // A fresh writer, so that the keys of a nested record cannot land in the parent's object.
    FormWriter inner(style);
    fields(inner);
    // The explicit move is needed because a member is not moved on return by itself; without it
    // the whole tree would be copied.
    return std::move(inner.object);
  }

  bool Has(std::string_view) const override { return true; }
  void Int(std::string_view key, int& value, Range) override { object[key] = value; }
  void Time(std::string_view key, Ticks& value) override { object[key] = value; }
  void Real(std::string_view key, double& value) override { object[key] = value; }
  void Text(std::string_view key, std::string& value) override { object[key] = value; }
  void Flag(std::string_view key, bool& value) override { object[key] = ToFlag(value); }
  void Record(std::string_view key, const Fields& fields) override { object[key] = Object(fields); }

  void Flags(std::string_view key, std::vector<bool>& values) override {
    // Assigning an array first makes an empty list come out as [] and not as null.
    Json& list = object[key] = Json::array();
    for (bool value : values) list.push_back(ToFlag(value));
  }

 private:
  std::size_t Records(std::string_view key, std::size_t count, const EntryFields& fields) override {
    Json& list = object[key] = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
      list.push_back(Object([&](Form& entry) { fields(entry, i); }));
    }
    return count;
  }

  Json ToFlag(bool value) const {
    return style == FlagStyle::ZeroOrOne ? Json(value ? 1 : 0) : Json(value);
  }

  FlagStyle style;
  Json object = Json::object();
};

class FormReader final : public Form {
 public:
  FormReader(Document source, FlagStyle style) : object(std::move(source)), style(style) {
    object.Require(object.IsObject(), "expected an object");
  }

  // A key stored as null counts as missing.
  bool Has(std::string_view key) const override { return object.Has(key) && !object[key].IsNull(); }

  void Int(std::string_view key, int& value, Range range) override {
    // Clamps in 64 bits before narrowing: with the default range, a stored 3000000000 becomes
    // 2147483647 and does not wrap to a negative number.
    value =
        static_cast<int>(std::clamp<std::int64_t>(object[key].Int64(), range.least, range.most));
  }

  void Time(std::string_view key, Ticks& value) override {
    value = std::clamp<Ticks>(object[key].Int64(), 0, kMaxTicks);
  }

  void Real(std::string_view key, double& value) override { value = object[key].Double(); }
  void Text(std::string_view key, std::string& value) override { value = object[key].Text(); }
  void Flag(std::string_view key, bool& value) override { value = IsSet(object[key]); }
  void Flags(std::string_view key, std::vector<bool>& values) override {
    values = object[key].Map([this](const Document& flag) { return IsSet(flag); });
  }

  void Record(std::string_view key, const Fields& fields) override {
    FormReader inner(object[key], style);
    fields(inner);
  }

 private:
  std::size_t Records(std::string_view key, std::size_t, const EntryFields& fields) override {
    std::size_t count = 0;
    for (const Document& item : object[key].Items()) {
      FormReader entry(item, style);
      // The entry gets its index before the step, so the count ends as the number visited, which
      // List uses as the new length.
      fields(entry, count++);
    }
    return count;
  }

  bool IsSet(const Document& flag) const {
    // In the number style only 1 means set; 0, 2 or -1 all read as false.
    return style == FlagStyle::ZeroOrOne ? flag.Int64() == 1 : flag.Bool();
  }

  Document object;
  FlagStyle style;
};

}  // namespace

std::string Form::Write(FlagStyle style, const Fields& fields, int indent) {
  // A player's name comes from outside, and a stray byte in it must not cost the save.
  return FormWriter(style).Object(fields).dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Form::Read(std::string_view text, const Fields& fields, FlagStyle style) {
  FormReader reader(Document::Parse(text, "save"), style);
  fields(reader);
}

}  // namespace vantor
