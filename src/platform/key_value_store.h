#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantor {

class Database;
class SerialThread;

/// The local store of texts and integers. Changes are seen at once, and reach the disk together,
/// or not at all, at `Save` or `SaveAside`.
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

  /// Makes every change durable. A failure is logged, and the changes wait for the next save;
  /// failures after it go unreported until a save succeeds again.
  bool Save();
  /// The same, without waiting for the disk, which may take a tenth of a second on a busy machine:
  /// a thread of the store's own writes the changes, in the order they were saved. A failure is
  /// logged as above, and those changes wait for the next save.
  void SaveAside();
  /// Whether everything saved aside has been written, or has failed and waits for the next save.
  bool IsSettled() const;

 private:
  using Value = std::variant<int, std::string>;

  /// A key's value as saved; none once it is deleted.
  using Change = std::pair<std::string, std::optional<Value>>;

  void Set(std::string_view key, Value value);
  std::vector<Change> TakeChanges();
  void TakeBackFailed();
  /// Throws the database's fault, and then nothing is written.
  static void Write(Database& database, const std::vector<Change>& changes);
  // A run of failures is logged once: the game saves often, and each save would say it again.
  void NoteFailure(const std::exception& fault);
  void NoteSuccess();
  template <class T>
  T Get(std::string_view key) const;

  std::unique_ptr<Database> database;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changedKeys;
  bool onDisk;
  /// Keys whose aside writing failed, to be saved again.
  std::set<std::string> failedAside;
  std::mutex failedMutex;
  /// Since the last failure was logged, with no save written since.
  std::atomic<bool> failing = false;
  /// Last, so that it finishes its writing before the rest goes.
  std::unique_ptr<SerialThread> writer;
};

}  // namespace vantor
