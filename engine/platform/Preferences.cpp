#include "engine/platform/Preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/SaveFolder.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr int kIntKind = 0;
constexpr int kTextKind = 1;

fs::path WithSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

std::string DescribeFailure(const SqliteDb& db) {
  switch (db.lastCode()) {
    case SQLITE_NOTADB: return "file is not a database";
    case SQLITE_CORRUPT: return "database is malformed";
    default: return db.lastError();
  }
}

bool IsBusy(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

// Garbage is recognised before SQLite opens it: SQLite could otherwise adopt a
// stray -wal beside it and write into the very file we want to keep as it was.
bool HeaderProblem(const fs::path& file, std::string& reason) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) return reason = "a folder stands in its place", true;
  auto size = fs::file_size(file, ec);
  if (ec) return reason = "cannot be read: " + ec.message(), true;
  if (size == 0) return false;  // a file created but never written: a new save
  char header[16] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
    return reason = "file is not a database", true;
  return false;
}

}  // namespace

// --- reading -----------------------------------------------------------------

Preferences::FileState Preferences::Inspect(SqliteDb& db, std::map<std::string, Entry, std::less<>>& out,
                                            std::string& reason) {
  out.clear();
  auto fail = [&](std::string why) {
    out.clear();
    reason = std::move(why);
    return IsBusy(db.lastCode()) ? FileState::Blocked : FileState::Damaged;
  };

  SqliteStatement check = db.Prepare("PRAGMA integrity_check");
  if (!check) return fail(DescribeFailure(db));
  int rc = check.Step();
  if (rc != SQLITE_ROW) {
    db.NoteError();
    return fail(DescribeFailure(db));
  }
  if (std::string verdict = check.Text(0); verdict != "ok") {
    return fail("failed the integrity check (" + verdict + ")");
  }
  check = {};

  SqliteStatement columns = db.Prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  if (!columns) return fail(DescribeFailure(db));
  std::vector<std::string> names;
  while ((rc = columns.Step()) == SQLITE_ROW) names.push_back(columns.Text(0));
  if (rc != SQLITE_DONE) {
    db.NoteError();
    return fail(DescribeFailure(db));
  }
  columns = {};
  if (names.empty()) {
    SqliteStatement any = db.Prepare("SELECT count(*) FROM sqlite_schema");
    if (!any || any.Step() != SQLITE_ROW) return fail(DescribeFailure(db));
    if (any.Int(0) == 0) return FileState::Empty;
    return fail("holds no preferences table");
  }
  if (names != std::vector<std::string>{"key", "kind", "ival", "tval"}) return fail("has an unknown table layout");

  SqliteStatement rows = db.Prepare("SELECT key, kind, ival, tval FROM prefs");
  if (!rows) return fail(DescribeFailure(db));
  while ((rc = rows.Step()) == SQLITE_ROW) {
    std::string key = rows.Text(0);
    std::int64_t kind = rows.Int(1);
    if (kind == kIntKind && rows.ColumnType(2) == SQLITE_INTEGER) {
      // The store only ever writes 32-bit values; anything wider is damage, never wrapped.
      std::int64_t v = rows.Int(2);
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return fail("holds a number out of range under '" + key + "'");
      out.emplace(std::move(key), static_cast<std::int32_t>(v));
    } else if (kind == kTextKind && rows.ColumnType(3) == SQLITE_TEXT) out.emplace(std::move(key), rows.Text(3));
    else return fail("holds a value of unknown kind under '" + key + "'");
  }
  if (rc != SQLITE_DONE) {
    db.NoteError();
    return fail(DescribeFailure(db));
  }
  return FileState::Ok;
}

// --- opening -----------------------------------------------------------------

bool Preferences::Open(const fs::path& folder) {
  db_.Close();
  values_.clear();
  dirty_.clear();
  clearAll_ = false;
  commitFailing_ = false;
  failedCommits_ = 0;
  transactions_ = 0;
  recovery_ = {};

  std::string error;
  if (!SaveFolder::Ensure(folder, error))
    return Unavailable("Save folder cannot be used (" + error + "); progress will not be saved in this run");
  folder_ = folder;
  file_ = folder / kFileName;
  backup_ = folder / kBackupName;

  std::error_code ec;
  if (!fs::exists(file_, ec) && fs::exists(backup_, ec)) {
    // Nothing the game does removes the save; a lone backup is the player's progress.
    // Logs left beside the missing file belong to it, not to the backup: SQLite
    // would replay them onto the restored copy.
    KeepLogsAside(file_.filename().string() + ".stray");
    std::string backupTime;
    if (RestoreBackup(backupTime)) {
      recovery_ = {PrefsRecoveryKind::RestoredBackup,
                   "Save file was missing; restored the backup from " + backupTime,
                   "file is missing",
                   backupTime,
                   {}};
      Log::Info(recovery_.message);
    }
  }

  std::string reason;
  FileState state = FileState::Ok;
  if (!OpenMainFile(reason, state)) {
    if (state == FileState::Blocked)
      return Unavailable("Save file cannot be used (" + reason + "); progress will not be saved in this run");
    Recover(reason);
    if (recovery_.kind == PrefsRecoveryKind::Unavailable) return false;
    if (!OpenMainFile(reason, state))
      return Unavailable("Save file cannot be used after recovery (" + reason +
                         "); progress will not be saved in this run");
  }
  // Keys only go away together with the backup (see Commit), so a store that
  // lacks a key its backup holds lost it: emptied, tables dropped, pages of
  // another database replayed from a stray log. That is damage, and the backup
  // must not be replaced by it.
  if (std::string lost; recovery_.kind == PrefsRecoveryKind::None && !(lost = KeyLostSinceBackup()).empty()) {
    Recover(state == FileState::Empty ? "holds no tables"
            : values_.empty()         ? "holds no progress"
                                      : "lost '" + lost + "' that its backup holds");
    if (recovery_.kind == PrefsRecoveryKind::Unavailable) return false;
    if (!OpenMainFile(reason, state))
      return Unavailable("Save file cannot be used after recovery (" + reason +
                         "); progress will not be saved in this run");
  }
  if (!Prepare()) return Unavailable("Save file cannot be written (" + db_.lastError() + ")");
  TakeBackup();
  return true;
}

std::string Preferences::KeyLostSinceBackup() const {
  std::error_code ec;
  if (!fs::exists(backup_, ec)) return {};
  SqliteDb b;
  if (!b.Open(backup_, true)) return {};
  std::map<std::string, Entry, std::less<>> scratch;
  std::string why;
  if (Inspect(b, scratch, why) != FileState::Ok) return {};
  for (const auto& [key, value] : scratch)
    if (values_.find(key) == values_.end()) return key;
  return {};
}

void Preferences::KeepLogsAside(const std::string& keptName) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path log = WithSuffix(file_, suffix);
    if (!fs::exists(log, ec)) continue;
    fs::path target = folder_ / (keptName + suffix);
    for (int n = 2; fs::exists(target, ec); ++n) target = folder_ / fmt::format("{}-{}{}", keptName, n, suffix);
    if (::rename(log.c_str(), target.c_str()) != 0) fs::remove(log, ec);
  }
}

bool Preferences::OpenMainFile(std::string& reason, FileState& state) {
  std::error_code ec;
  std::string error;
  // Made by us first so SQLite (and its -wal/-shm, which copy the mode) stay user-only.
  if (!fs::exists(file_, ec)) {
    if (!SaveFolder::CreateEmpty(file_, error)) {
      reason = error;
      state = FileState::Blocked;  // not the file's fault: do not move anything aside
      return false;
    }
  } else if (fs::is_regular_file(file_, ec)) {
    ::chmod(file_.c_str(), 0600);
  }
  if (HeaderProblem(file_, reason)) {
    state = FileState::Damaged;
    return false;
  }
  // Checked through a read-only connection, which never checkpoints into the file.
  {
    SqliteDb check;
    if (!check.Open(file_, true)) {
      reason = DescribeFailure(check);
      state = IsBusy(check.lastCode()) ? FileState::Blocked : FileState::Damaged;
      return false;
    }
    state = Inspect(check, values_, reason);
    if (state != FileState::Ok && state != FileState::Empty) return false;
  }
  if (!db_.Open(file_, false)) {
    reason = DescribeFailure(db_);
    state = IsBusy(db_.lastCode()) ? FileState::Blocked : FileState::Damaged;
    values_.clear();
    return false;
  }
  return true;
}

bool Preferences::Prepare() {
  if (!db_.Exec("PRAGMA journal_mode=WAL") ||
      // FULL also survives a power cut; it costs ~0.1 ms per commit here, and
      // only frames that wrote something commit.
      !db_.Exec("PRAGMA synchronous=FULL") ||
      !db_.Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                "ival INTEGER, tval TEXT) WITHOUT ROWID")) {
    db_.Close();
    return false;
  }
  upsert_ = db_.Prepare("INSERT OR REPLACE INTO prefs (key, kind, ival, tval) VALUES (?1, ?2, ?3, ?4)");
  erase_ = db_.Prepare("DELETE FROM prefs WHERE key = ?1");
  eraseAll_ = db_.Prepare("DELETE FROM prefs");
  begin_ = db_.Prepare("BEGIN IMMEDIATE");
  commit_ = db_.Prepare("COMMIT");
  rollback_ = db_.Prepare("ROLLBACK");
  if (!upsert_ || !erase_ || !eraseAll_ || !begin_ || !commit_ || !rollback_) {
    db_.Close();
    return false;
  }
  return true;
}

// --- recovery ----------------------------------------------------------------

void Preferences::Recover(const std::string& reason) {
  db_.Close();
  values_.clear();
  fs::path kept = SaveFolder::KeepAside(file_, "damaged");
  if (kept.empty()) {
    Unavailable("Save file is damaged (" + reason +
                ") and could not be moved aside; progress will not be saved in this run");
    return;
  }
  // The log of the damaged file must never be replayed onto the restored one;
  // it goes aside with the file it belongs to.
  std::error_code ec;
  KeepLogsAside(kept.filename().string());

  std::string keptName = kept.filename().string();
  std::string backupTime;
  std::string backupProblem;
  if (!fs::exists(backup_, ec)) {
    backupProblem = "no backup";
  } else {
    SqliteDb b;
    std::map<std::string, Entry, std::less<>> scratch;
    std::string why;
    if (!b.Open(backup_, true)) {
      backupProblem = "backup cannot be opened: " + DescribeFailure(b);
    } else if (FileState s = Inspect(b, scratch, why); s != FileState::Ok && s != FileState::Empty) {
      backupProblem = "backup " + why;
    }
    b.Close();
    if (backupProblem.empty() && !RestoreBackup(backupTime)) backupProblem = "backup cannot be copied";
    // A bad backup is kept aside too, so the fresh one taken below does not overwrite it.
    if (!backupProblem.empty()) SaveFolder::KeepAside(backup_, "damaged");
  }

  if (backupProblem.empty()) {
    recovery_ = {PrefsRecoveryKind::RestoredBackup,
                 fmt::format("Save file was damaged ({}); restored the backup from {}; the damaged file is kept as {}",
                             reason, backupTime, keptName),
                 reason, backupTime, kept};
  } else {
    recovery_ = {PrefsRecoveryKind::StartedEmpty,
                 fmt::format("Save file was damaged ({}); no usable backup ({}); starting a new save; "
                             "the damaged file is kept as {}",
                             reason, backupProblem, keptName),
                 reason,
                 {},
                 kept};
  }
  Log::Info(recovery_.message);
}

bool Preferences::RestoreBackup(std::string& backupTime) {
  backupTime = SaveFolder::ModifiedTime(backup_);
  auto bytes = SaveFolder::ReadAll(backup_);
  std::string error;
  if (!bytes || !SaveFolder::WriteAtomically(file_, *bytes, error)) {
    Log::Info("Save backup could not be restored: " + (bytes ? error : "cannot read " + backup_.string()));
    return false;
  }
  return true;
}

void Preferences::TakeBackup() {
  // Checkpoint first so the main file itself is whole; a failure here (another
  // reader) is harmless, the copy reads through the log. VACUUM INTO writes a
  // stand-alone file in rollback-journal mode: no -wal goes with the backup.
  db_.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  fs::path tmp = WithSuffix(backup_, ".tmp");
  std::string error;
  bool ok = SaveFolder::CreateEmpty(tmp, error);
  if (ok) {
    SqliteStatement vacuum = db_.Prepare("VACUUM INTO ?1");
    ok = vacuum && vacuum.Bind(1, tmp.string()).Run();
    if (!ok) error = db_.lastError().empty() ? "copy failed" : db_.lastError();
  }
  if (ok) {
    SaveFolder::Sync(tmp);
    ok = ::rename(tmp.c_str(), backup_.c_str()) == 0;
    if (!ok) error = "cannot rename the copy";
    SaveFolder::Sync(folder_);
  }
  if (!ok) {
    std::error_code ec;
    fs::remove(tmp, ec);
    Log::Info("Save backup could not be refreshed (" + error + ")");
  }
}

bool Preferences::Unavailable(const std::string& message) {
  db_.Close();
  values_.clear();
  recovery_.kind = PrefsRecoveryKind::Unavailable;
  recovery_.message = message;
  Log::Info(message);
  return false;
}

void Preferences::Close() {
  Commit();
  upsert_ = {};
  erase_ = {};
  eraseAll_ = {};
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  db_.Close();
}

// --- values ------------------------------------------------------------------

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void Preferences::Put(std::string_view key, Entry value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // an unchanged write costs no transaction
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Preferences::IsText(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Preferences::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

// --- commit ------------------------------------------------------------------

bool Preferences::Commit() {
  if (!hasPendingWrites()) return true;
  if (!db_.isOpen()) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  bool deletes = clearAll_;
  bool ok = begin_.Run();
  if (ok && clearAll_) ok = eraseAll_.Run();
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto v = values_.find(*it);
    if (v == values_.end()) {
      deletes = true;
      ok = erase_.Bind(1, *it).Run();
    } else if (const auto* i = std::get_if<std::int32_t>(&v->second)) {
      ok = upsert_.Bind(1, *it).Bind(2, kIntKind).Bind(3, *i).BindNull(4).Run();
    } else {
      ok = upsert_.Bind(1, *it).Bind(2, kTextKind).BindNull(3).Bind(4, std::get<std::string>(v->second)).Run();
    }
  }
  if (ok) ok = commit_.Run();
  if (!ok) {
    db_.NoteError();
    rollback_.Run();
    // Logged once per run of failures so a full disk does not flood the log.
    if (!commitFailing_) Log::Info("Saving preferences failed (" + db_.lastError() + "); will retry");
    commitFailing_ = true;
    ++failedCommits_;
    return false;
  }
  if (commitFailing_) Log::Info("Saving preferences works again");
  commitFailing_ = false;
  failedCommits_ = 0;
  dirty_.clear();
  clearAll_ = false;
  ++transactions_;
  // A deletion must reach the backup too, or the next start would take the
  // missing key for damage.
  if (deletes) TakeBackup();
  if (onCommitted) onCommitted();
  return true;
}

}  // namespace eng
