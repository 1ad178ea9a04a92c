/*
 * Wraps one SQLite connection and its prepared statements so that destructors release the handles
 * and failures come back as return values. A caller opens the connection, then runs fixed SQL with
 * Exec, or takes a statement from Prepare, binds its parameters (numbered from 1), steps it and
 * reads columns (numbered from 0). Open, Exec and Prepare record a failure's code and message on
 * the connection; a failing Step or Run records nothing there until NoteError is called.
 */
#include "engine/platform/SqliteDb.h"

#include <sqlite3.h>

#include <utility>

namespace eng {

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& o) noexcept {
  // Without this check a self-move would finalize the statement and then keep the dead handle.
  if (this != &o) {
    if (stmt_) sqlite3_finalize(stmt_);
    db_ = std::exchange(o.db_, nullptr);
    stmt_ = std::exchange(o.stmt_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t v) {
  sqlite3_bind_int64(stmt_, index, v);
  return *this;
}

SqliteStatement& SqliteStatement::BindReal(int index, double v) {
  sqlite3_bind_double(stmt_, index, v);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the view only has to live through this
  // call.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

bool SqliteStatement::Run() {
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
  }
  // Reset also clears the bindings, so parameters must be bound again before the next Run.
  Reset();
  return rc == SQLITE_DONE;
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t SqliteStatement::Int(int col) const { return sqlite3_column_int64(stmt_, col); }
double SqliteStatement::Real(int col) const { return sqlite3_column_double(stmt_, col); }

std::string SqliteStatement::Text(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  // The byte count is asked for after the text, so it measures the UTF-8 form and embedded zeros
  // survive. NULL reads as an empty string; IsNull tells the two apart.
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
}

bool SqliteStatement::IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

int SqliteStatement::ColumnType(int col) const { return sqlite3_column_type(stmt_, col); }

bool SqliteDb::Open(const std::filesystem::path& file, bool readOnly) {
  Close();
  int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // NOMUTEX leaves out SQLite's own locking, so two threads must not use this connection at the
  // same time.
  int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    lastCode_ = rc;
    // A failed open can still leave a handle that holds the message, so it is read before Close.
    lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 0);
  // Another copy of the game may be committing; wait a little rather than fail.
  sqlite3_busy_timeout(db_, 1000);
  return true;
}

void SqliteDb::Close() {
  // The v2 close waits for unfinalized statements, so a SqliteStatement may outlive its connection
  // object.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::Exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    lastCode_ = rc;
    lastError_ = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return false;
  }
  return true;
}

SqliteStatement SqliteDb::Prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    NoteError();
    return {};
  }
  return SqliteStatement(db_, stmt);
}

void SqliteDb::NoteError() {
  lastCode_ = sqlite3_errcode(db_);
  lastError_ = sqlite3_errmsg(db_);
}

}  // namespace eng
