/*
 * Wraps an SQLite connection so that each statement is prepared, bound, stepped to its end and
 * finalised within one call of `Run`. Rows are copied out, so nothing returned depends on the
 * statement. `Transaction` brackets several such calls, and errors go through `Fail`, which reads
 * the connection's latest message.
 */
#include "platform/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace vantor {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

/// SQLite would make the file world-readable; its journals copy the permissions given here.
void CreatePrivately(const std::filesystem::path& file) {
  // `O_EXCL` makes this fail on a file that exists, leaving it untouched. Other failures are
  // passed over here, as opening the database will report them.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) close(descriptor);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  const auto text = std::get<std::string_view>(parameter);
  // An empty view may hold a null pointer, which SQLite would store as NULL rather than as empty
  // text. `SQLITE_STATIC` means that the text is not copied, so it must outlive the statement.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return {};
  if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
  const unsigned char* text = sqlite3_column_text(statement, column);
  // The length is asked for after the conversion to text, and keeps any zero bytes inside.
  return std::string(text, text + sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : name(file.empty() ? ":memory:" : std::filesystem::absolute(file).string()),
      connection(nullptr, sqlite3_close) {
  if (!file.empty()) CreatePrivately(file);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(name.c_str(), &opened);
  // SQLite usually hands back a connection even when opening fails. It is stored before the check
  // so that `Fail` can read its message and it still gets closed.
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();
  sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  // Finalises the statement on every way out, including a throw from `Fail`.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) {
    // SQLite counts placeholders from 1, hence the increment first.
    if (Bind(statement, ++index, parameter) != SQLITE_OK) Fail();
  }

  std::vector<Row> rows;
  for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (status != SQLITE_ROW) Fail();
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ReadCell(statement, column));
    }
  }
  return rows;
}

void Database::Transaction(const std::function<void()>& writes) {
  // Takes the write lock before `writes` runs, so waiting for another writer happens here.
  // Transactions cannot be nested: SQLite refuses a second BEGIN.
  Run("BEGIN IMMEDIATE");
  try {
    writes();
    Run("COMMIT");
  } catch (...) {
    // Some faults roll back by themselves, so this one's own result means nothing.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Fail() const { throw DatabaseError(name + ": " + sqlite3_errmsg(connection.get())); }

}  // namespace vantor
