#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A prepared statement. Parameters are bound, never spliced into the SQL.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  SqliteStatement(SqliteStatement&& o) noexcept { *this = std::move(o); }
  SqliteStatement& operator=(SqliteStatement&& o) noexcept;
  ~SqliteStatement();

  explicit operator bool() const { return stmt_ != nullptr; }
  SqliteStatement& Bind(int index, std::int64_t v);
  SqliteStatement& BindReal(int index, double v);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindNull(int index);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Step to the end; true when it finished without error. Resets for reuse.
  bool Run();
  void Reset();

  std::int64_t Int(int col) const;
  double Real(int col) const;
  std::string Text(int col) const;
  bool IsNull(int col) const;
  int ColumnType(int col) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// One SQLite connection. Every failure keeps SQLite's code and message so the
// caller can tell "not a database" from "busy" from "cannot open".
class SqliteDb {
 public:
  SqliteDb() = default;
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;
  ~SqliteDb() { Close(); }

  bool Open(const std::filesystem::path& file, bool readOnly);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* handle() const { return db_; }

  // For fixed statements only (pragmas, schema); values go through Prepare.
  bool Exec(const char* sql);
  SqliteStatement Prepare(const char* sql);

  int lastCode() const { return lastCode_; }
  const std::string& lastError() const { return lastError_; }
  void NoteError();

 private:
  sqlite3* db_ = nullptr;
  int lastCode_ = 0;
  std::string lastError_;
};

}  // namespace eng
