#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/geometry.h"

namespace vantor {

/// Data that is not what its reader needs. The text gives the file, the place in it and the reason.
class BadDocument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a JSON text, which knows where it stands. Every read checks what it finds and
/// throws `BadDocument` otherwise: "tables/balls.json: balls[3].damage: expected a whole number".
///
///     for (const Document& row : table["balls"].Items()) {
///       ball.damage = row["damage"].Int(1, 9999);
///       ball.hidden = row.Or("hidden", false);
///     }
class Document {
 public:
  static Document Load(const std::filesystem::path& file);
  /// A file of the running engine's assets, such as "tables/balls.json".
  static Document LoadAsset(std::string_view relativePath);
  /// `source` is what error texts call it.
  static Document Parse(std::string_view text, std::string source);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool Has(std::string_view key) const;
  Document operator[](std::string_view key) const;
  /// An object's members, in the order written.
  std::vector<std::pair<std::string, Document>> Members() const;
  std::vector<Document> Items() const;
  /// The items of a list that must have exactly that many.
  std::vector<Document> Items(std::size_t count) const;

  bool Bool() const;
  int Int() const;
  /// From `min` to `max`, both included.
  int Int(int min, int max) const;
  std::int64_t Int64() const;
  float Float() const;
  double Double() const;
  std::string Text() const;
  /// From [x, y].
  Vec2 Point() const;
  /// From "#rrggbb" or "#rrggbbaa".
  Colour Tint() const;
  /// The position of this text among `names`.
  int OneOf(std::span<const std::string_view> names) const;

  /// Any of the plain types above, or a `std::vector` of them.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, bool>)
      return Bool();
    else if constexpr (std::is_same_v<T, int>)
      return Int();
    else if constexpr (std::is_same_v<T, std::int64_t>)
      return Int64();
    else if constexpr (std::is_same_v<T, float>)
      return Float();
    else if constexpr (std::is_same_v<T, double>)
      return Double();
    else if constexpr (std::is_same_v<T, std::string>)
      return Text();
    else if constexpr (std::is_same_v<T, Vec2>)
      return Point();
    else if constexpr (std::is_same_v<T, Colour>)
      return Tint();
    else
      return Map([](const Document& item) { return item.As<typename T::value_type>(); });
  }

  /// A member that may be left out.
  template <class T>
  T Or(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].As<T>() : fallback;
  }
  std::string Or(std::string_view key, const char* fallback) const {
    return Or(key, std::string(fallback));
  }

  /// A list of what `read` makes of each item.
  template <class Read>
  std::vector<std::invoke_result_t<Read, const Document&>> Map(Read read) const {
    std::vector<std::invoke_result_t<Read, const Document&>> rows;
    for (const Document& item : Items()) rows.push_back(read(item));
    return rows;
  }

  [[noreturn]] void Fail(std::string_view reason) const;
  void Require(bool holds, std::string_view reason) const {
    if (!holds) Fail(reason);
  }

 private:
  struct Tree;
  Document(std::shared_ptr<const Tree> tree, const void* value)
      : tree(std::move(tree)), value(value) {}

  std::shared_ptr<const Tree> tree;
  /// Untyped, to keep the JSON library out of every file but one.
  const void* value;
};

}  // namespace vantor
