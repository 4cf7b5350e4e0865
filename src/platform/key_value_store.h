#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace vantor {

class Database;

/// The local store of texts and integers. Changes are seen at once, and reach the disk together,
/// or not at all, at `Save`.
class KeyValueStore {
 public:
  /// Opens or creates `file`, and throws if it cannot. With no file the store lives in memory.
  explicit KeyValueStore(const std::filesystem::path& file = {});
  ~KeyValueStore();

  bool HasKey(std::string_view key) const;
  /// Empty when the key is missing or holds an integer.
  std::string GetString(std::string_view key) const;
  /// Zero when the key is missing or holds a text.
  int GetInt(std::string_view key) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  /// Makes every change durable. A failure is logged, and the changes wait for the next save.
  bool Save();

 private:
  using Value = std::variant<int, std::string>;

  void Set(std::string_view key, Value value);
  void Write(const std::string& key);
  template <class T>
  T Get(std::string_view key) const;

  std::unique_ptr<Database> database;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changedKeys;
};

}  // namespace vantor
