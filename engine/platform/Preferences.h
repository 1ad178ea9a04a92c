#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/SqliteDb.h"

namespace eng {

// What happened to the save file when the store was opened.
enum class PrefsRecoveryKind {
  None,            // the save was fine (or new)
  RestoredBackup,  // the save was damaged or missing; the backup from `backupTime` was restored
  StartedEmpty,    // the save was damaged and no backup was usable; a new save was started
  Unavailable,     // the save could not be used at all; this run keeps progress in memory only
};

struct PrefsRecovery {
  PrefsRecoveryKind kind = PrefsRecoveryKind::None;
  std::string message;           // the log line, for the log and for diagnostics
  std::string reason;            // what was wrong with the file ("file is not a database", ...)
  std::string backupTime;        // local "yyyy-MM-dd HH:mm:ss" of the restored backup
  std::filesystem::path keptAs;  // where the damaged file was moved
};

// The player's key-value store: 32-bit ints and texts under text keys.
// Reads come from an in-memory copy loaded at open; writes mark keys dirty and
// Commit writes all of them (and deletions) in one transaction, so a progress
// operation lands whole or not at all. Unopened, the store lives in memory only.
class Preferences {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr const char* kBackupName = "prefs.sqlite3.bak";

  Preferences() = default;
  // Uncommitted writes are dropped, as a killed process would drop them.
  ~Preferences() = default;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Opens (or creates) prefs.sqlite3 in `folder`, recovering a damaged file
  // from the backup, then refreshes the backup. False when the save cannot be
  // used at all: the store then works in memory only (see lastRecovery()).
  bool Open(const std::filesystem::path& folder);
  // Commits, then closes; the store stays usable in memory.
  void Close();
  bool persistent() const { return db_.isOpen(); }
  const std::filesystem::path& file() const { return file_; }
  const PrefsRecovery& lastRecovery() const { return recovery_; }

  // `fallback` (0) when no int is stored under the key (missing, or a text).
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  // `fallback` ("") when no text is stored under the key (missing, or an int).
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  bool IsText(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key, in byte order.
  std::vector<std::string> Keys() const;

  // Writes every dirty key in one transaction. True when nothing was pending or
  // the transaction landed; on failure the keys stay dirty for the next try.
  bool Commit();
  bool hasPendingWrites() const { return clearAll_ || !dirty_.empty(); }
  // Commits that failed since the last one that landed (the data stays in memory meanwhile).
  int failedCommitsInARow() const { return failedCommits_; }
  // Transactions written to disk since open.
  long long transactions() const { return transactions_; }
  // Runs after each transaction lands; a platform whose files are a copy of
  // some other storage copies them back from here.
  std::function<void()> onCommitted;

 private:
  using Entry = std::variant<std::int32_t, std::string>;
  // Blocked: locked by another process or not creatable; nothing is moved aside.
  enum class FileState { Ok, Empty, Damaged, Blocked };

  static FileState Inspect(SqliteDb& db, std::map<std::string, Entry, std::less<>>& out, std::string& reason);
  bool OpenMainFile(std::string& reason, FileState& state);
  bool Prepare();
  void Recover(const std::string& reason);
  bool RestoreBackup(std::string& backupTime);
  void TakeBackup();
  // A key the backup holds and the open store lacks ("" when none).
  std::string KeyLostSinceBackup() const;
  // Moves the -wal and -shm beside the save to "<keptName>-wal" / "-shm".
  void KeepLogsAside(const std::string& keptName);
  bool Unavailable(const std::string& message);
  void Put(std::string_view key, Entry value);

  std::filesystem::path folder_, file_, backup_;
  SqliteDb db_;
  SqliteStatement upsert_, erase_, eraseAll_, begin_, commit_, rollback_;
  std::map<std::string, Entry, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
  bool commitFailing_ = false;
  int failedCommits_ = 0;
  long long transactions_ = 0;
  PrefsRecovery recovery_;
};

}  // namespace eng
