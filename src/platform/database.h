#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace vantor {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One SQLite file, readable by its user only, whose commits survive a power cut.
/// Every fault is thrown as a `DatabaseError`.
class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string_view>;
  /// A stored value; NULL is the empty alternative.
  using Cell = std::variant<std::monostate, std::int64_t, std::string>;
  using Row = std::vector<Cell>;

  /// Opens or creates `file`. An empty path gives a database that lives in memory.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement, with `parameters` bound to its placeholders, and returns its rows.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

  /// Commits everything that `writes` does, or nothing if it throws.
  void Transaction(const std::function<void()>& writes);

 private:
  [[noreturn]] void Fail() const;

  std::string name;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace vantor
