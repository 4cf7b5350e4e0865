/*
 * Parses JSON and hands out small handles to its values, whose reads check type and range and
 * throw BadDocument on a mismatch. Load and LoadAsset lead to Parse, which builds one tree; each
 * handle shares ownership of that tree and points at a value inside it. Failed checks go to Fail,
 * which searches the tree for the value's address to say where it stands. The tree must not change
 * once handles exist, since that could move the values they point at.
 */
#include "engine/assets/document.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/engine.h"
#include "platform/platform.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

/// Deeper than any of our data, and shallow enough for every recursion over it.
constexpr int kDeepestNesting = 64;

const Json& JsonOf(const void* value) { return *static_cast<const Json*>(value); }

/// The way from `from` down to `wanted`, such as ".balls[3].damage". Worked out only for errors.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
  // Compares addresses, not contents, so of two equal values the right one is found. An empty path
  // means found here, while nullopt means not in this branch.
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(wanted, item.value())) {
      // For an array the key is the index as text, giving "[3]"; for an object it gives ".damage".
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

struct Document::Tree {
  std::string source;
  Json root;
};

Document Document::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BadDocument(file.string() + ": cannot be read");
  return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

Document Document::LoadAsset(std::string_view relativePath) {
  return Load(Engine::Current().GetPlatform().assetDirectory / relativePath);
}

Document Document::Parse(std::string_view text, std::string source) {
  const auto limitDepth = [&source](int depth, Json::parse_event_t, Json&) {
    // This is no Json::exception, so the catch below lets it through unchanged.
    if (depth > kDeepestNesting) throw BadDocument(source + ": nested too deeply");
    return true;
  };
  try {
    auto tree = std::make_shared<Tree>();
    tree->root = Json::parse(text, limitDepth);
    // Moved only after the parse, because limitDepth refers to source and the catch builds its
    // text from it.
    tree->source = std::move(source);
    return {tree, &tree->root};
  } catch (const Json::exception& fault) {
    throw BadDocument(source + ": " + fault.what());
  }
}

bool Document::IsNull() const { return JsonOf(value).is_null(); }
bool Document::IsBool() const { return JsonOf(value).is_boolean(); }
bool Document::IsNumber() const { return JsonOf(value).is_number(); }
bool Document::IsText() const { return JsonOf(value).is_string(); }
bool Document::IsList() const { return JsonOf(value).is_array(); }
bool Document::IsObject() const { return JsonOf(value).is_object(); }

// False for a value that is not an object, so Or then gives its fallback. A member written as null
// does count as present, and Or fails on reading it.
bool Document::Has(std::string_view key) const { return JsonOf(value).contains(key); }

Document Document::operator[](std::string_view key) const {
  Require(IsObject(), "expected an object");
  const auto member = JsonOf(value).find(key);
  // Fails on the object itself, since the missing member has no place: the text reads like
  // balls[3]: "damage" is missing.
  if (member == JsonOf(value).end()) Fail(fmt::format("\"{}\" is missing", key));
  return {tree, &*member};
}

std::vector<std::pair<std::string, Document>> Document::Members() const {
  Require(IsObject(), "expected an object");
  std::vector<std::pair<std::string, Document>> members;
  for (const auto& item : JsonOf(value).items()) {
    members.emplace_back(item.key(), Document(tree, &item.value()));
  }
  return members;
}

std::vector<Document> Document::Items() const {
  Require(IsList(), "expected a list");
  std::vector<Document> items;
  items.reserve(JsonOf(value).size());
  for (const Json& item : JsonOf(value)) items.push_back({tree, &item});
  return items;
}

std::vector<Document> Document::Items(std::size_t count) const {
  std::vector<Document> items = Items();
  if (items.size() != count) Fail(fmt::format("expected {} items, found {}", count, items.size()));
  return items;
}

bool Document::Bool() const {
  Require(IsBool(), "expected true or false");
  return JsonOf(value).get<bool>();
}

int Document::Int() const {
  return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Document::Int(int min, int max) const {
  const std::int64_t number = Int64();
  // Compared as 64-bit numbers before narrowing, so 3000000000 is refused instead of wrapping.
  if (number < min || number > max) Fail(fmt::format("{} is not within {}..{}", number, min, max));
  return static_cast<int>(number);
}

std::int64_t Document::Int64() const {
  const Json& json = JsonOf(value);
  // Goes by how the number is written: 3.0 is a fraction to the parser and is refused.
  Require(json.is_number_integer(), "expected a whole number");
  const auto number = json.get<std::int64_t>();
  // A number above the signed range is stored unsigned and turns negative in the conversion:
  // 9223372036854775808 is refused here, while -5 is stored signed and passes.
  Require(number >= 0 || !json.is_number_unsigned(), "the number is too large");
  return number;
}

float Document::Float() const {
  const double number = Double();
  // 1e39 fits a double but not a float, and casting it would be undefined.
  Require(std::abs(number) <= std::numeric_limits<float>::max(), "the number is too large");
  return static_cast<float>(number);
}

double Document::Double() const {
  Require(IsNumber(), "expected a number");
  return JsonOf(value).get<double>();
}

std::string Document::Text() const {
  Require(IsText(), "expected a text");
  return JsonOf(value).get<std::string>();
}

Vec2 Document::Point() const {
  const std::vector<Document> axes = Items(2);
  return {axes[0].Float(), axes[1].Float()};
}

Colour Document::Tint() const {
  const std::optional<Colour> colour = Colour::Parse(Text());
  Require(colour.has_value(), "expected a colour such as \"#ff7a2a\"");
  return *colour;
}

int Document::OneOf(std::span<const std::string_view> names) const {
  const std::string text = Text();
  // The match is exact, including case, and the first of equal names wins.
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) Fail(fmt::format("\"{}\" is not a known name", text));
  return static_cast<int>(found - names.begin());
}

void Document::Fail(std::string_view reason) const {
  std::string place = PathTo(JsonOf(value), tree->root).value_or("");
  // Turns ".balls[3].damage" into "balls[3].damage". The root has an empty place, and its
  // separator is then left out too.
  if (place.starts_with('.')) place.erase(0, 1);
  throw BadDocument(
      fmt::format("{}: {}{}{}", tree->source, place, place.empty() ? "" : ": ", reason));
}

}  // namespace vantor
