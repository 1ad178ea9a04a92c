/*
 * Answers sign-in and achievement calls on the device and keeps progress in a SQLite file.
 * OpenStorage checks that file, fills the progress_ map from it and falls back to memory when it
 * cannot be used. ReportProgress updates the map first and the database second, while Achievements
 * reads the map alone. Sign-ins wait in pending_ until Animate finds them due, and they fail
 * unless Activate has run by then.
 */
#include "game/services/LocalGameServices.h"

#include <sqlite3.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/SaveKeys.h"
#include "game/services/AchievementIds.h"
#include "game/services/CAchievementsOverlay.h"

namespace grumo {

GameServices& GameServices::Get() {
  if (override_) return *override_;
  return eng::Engine::current().EnsureSubsystem<LocalGameServices>();
}

LocalGameServices::LocalGameServices(eng::Engine& engine) : engine_(engine) {
  std::string unread;
  auto text = eng::Assets::ReadFile(eng::Assets::Path("settings/game_services.json"), unread);
  // Parsing with exceptions off turns missing or broken text into a discarded value, so the
  // default delay of 0.4 seconds stays.
  auto j = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!j.is_discarded() && j.is_object() && j.contains("signInAnswerDelaySeconds") &&
      j["signInAnswerDelaySeconds"].is_number())
    answerDelay_ = j["signInAnswerDelaySeconds"].get<double>();
  // The save folder, when the store lives on disk.
  const auto& file = eng::PlayerPrefs::Store().file();
  if (!file.empty()) OpenStorage(file.parent_path());
}

namespace {

// Why the achievements file cannot be read as it is ("" when it can, or when it
// is a new empty file).
std::string FileProblem(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return "it is not a file";
  eng::SqliteDb db;
  if (!db.Open(file, true)) return db.lastError();
  auto check = db.Prepare("PRAGMA integrity_check");
  if (!check || check.Step() != SQLITE_ROW) return "it cannot be read";
  // A sound database gives the single row "ok"; otherwise the rows describe problems, so the first
  // row is enough to decide.
  if (check.Text(0) != "ok") return "it failed the integrity check";
  check = {};
  // A table that does not exist has no columns to list, so an empty result means there is no
  // achievements table.
  auto columns = db.Prepare("SELECT group_concat(name) FROM pragma_table_info('achievements')");
  if (!columns || columns.Step() != SQLITE_ROW) return "it cannot be read";
  std::string names = columns.Text(0);
  columns = {};
  if (names.empty()) {
    // A missing table is accepted only with an empty schema, as in a zero-length file. A count of
    // 1 or more means the file holds something else.
    auto any = db.Prepare("SELECT count(*) FROM sqlite_schema");
    if (!any || any.Step() != SQLITE_ROW) return "it cannot be read";
    return any.Int(0) == 0 ? "" : "it holds no achievements table";
  }
  if (names != "id,progress,updated") return "it has an unknown table layout";
  // SQLite column types are only preferences, so text can sit in a REAL column; typeof looks at
  // what each row really holds. A NULL has the type 'null' and is refused too.
  auto rows = db.Prepare(
      "SELECT count(*) FROM achievements WHERE typeof(id) != 'text' OR "
      "typeof(progress) NOT IN ('real', 'integer') OR typeof(updated) != 'text'");
  if (!rows || rows.Step() != SQLITE_ROW) return "it cannot be read";
  if (rows.Int(0) != 0) return "it holds values of the wrong kind";
  return "";
}

}  // namespace

void LocalGameServices::OpenStorage(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // Closed and emptied first, so that a second call with another folder does not mix in the
  // progress of the earlier one.
  db_.Close();
  progress_.clear();
  storage_ = AchievementStorage::Saved;
  auto file = folder / "achievements.sqlite3";
  // With the database closed, ReportProgress stops at its isOpen check and the game goes on with
  // the map alone.
  auto memoryOnly = [&](const std::string& why) {
    db_.Close();
    storage_ = AchievementStorage::MemoryOnly;
    eng::Log::Info("Achievements are kept in memory only: " + why);
  };
  std::error_code ec;
  bool exists = fs::exists(file, ec);
  // An error leaves it unknown whether the file exists; going on would treat that as "no file" and
  // try to create one.
  if (ec) return memoryOnly(file.string() + " cannot be reached (" + ec.message() + ")");
  bool rebuild = false;
  if (exists) {
    if (std::string problem = FileProblem(file); !problem.empty()) {
      // Kept for a look later, never overwritten; the progress comes back from the save.
      fs::path kept = eng::SaveFolder::KeepAside(file, "damaged");
      if (kept.empty()) return memoryOnly(file.string() + " is damaged (" + problem + ") and cannot be moved aside");
      // SQLite finds its write-ahead log and shared-memory files by the database's name. They move
      // along with the kept file, so they do not end up beside the new database as if they were
      // its own.
      for (const char* suffix : {"-wal", "-shm"}) {
        fs::path log = file, keptLog = kept;
        log += suffix;
        keptLog += suffix;
        if (fs::exists(log, ec)) fs::rename(log, keptLog, ec);
      }
      eng::Log::Info("Achievements file was damaged (" + problem + "); kept as " + kept.filename().string() +
                     "; rebuilt from the open tools");
      rebuild = true;
      exists = false;
    }
  }
  std::string error;
  if (!exists && !eng::SaveFolder::CreateEmpty(file, error)) return memoryOnly(error);
  // IF NOT EXISTS serves both cases: a new empty file gets its table, and an existing table is
  // left as it is.
  if (!db_.Open(file, false) ||
      !db_.Exec("CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, progress REAL NOT NULL, "
                "updated TEXT NOT NULL)"))
    return memoryOnly(file.string() + " cannot be used (" + db_.lastError() + ")");
  auto q = db_.Prepare("SELECT id, progress, updated FROM achievements");
  while (q && q.Step() == SQLITE_ROW) progress_[q.Text(0)] = {q.Text(0), q.Real(1), q.Text(2)};
  // Lets go of the finished SELECT before ReportProgress writes through the same connection.
  q = {};
  if (rebuild) {
    // Every open tool beyond the first earned its achievement.
    int openTools = std::clamp(eng::PlayerPrefs::GetInt(keys::kOpenTools), 1, 16);
    for (int k = 2; k <= openTools; ++k) ReportProgress(AchievementIds::ForTool(k), 100.0);
    storage_ = AchievementStorage::Rebuilt;
  }
}

void LocalGameServices::Activate() { activated_ = true; }

void LocalGameServices::SetSignInAnswer(bool success, double delaySeconds) {
  answerSuccess_ = success;
  answerDelay_ = delaySeconds;
}

// The callback does not run inside this call: even with a delay of 0 it waits for the next
// Animate.
void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
  pending_.emplace_back(eng::Time::time + answerDelay_, std::move(callback));
}

void LocalGameServices::Input() {
  if (!eng::Input::KeyDown(eng::Key::Back)) return;
  eng::GameObject* overlay = engine_.FindAny("AchievementsOverlay");
  if (!overlay || !overlay->activeInHierarchy()) return;
  auto* screen = overlay->GetComponent<CAchievementsOverlay>();
  if (!screen) return;
  eng::Input::Take(eng::Key::Back);
  screen->Close();
  eng::Log::Info("Achievements screen closed by the back key");
}

void LocalGameServices::Animate(float) {
  if (pending_.empty()) return;
  // Moved out first, because a callback may call Authenticate and add to pending_ during the loop.
  // Requests not yet due go back with their old time.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& [at, cb] : due) {
    if (eng::Time::time + 1e-9 < at) {
      pending_.emplace_back(at, std::move(cb));
      continue;
    }
    // A one-shot answer outranks answerSuccess_. If it is 0 and two requests fall due in the same
    // frame, the first fails and the second follows answerSuccess_. It is spent even when being
    // offline decides the result, and it is reset before the callback, which may set a new one.
    bool ok = activated_ && eng::SystemInfo::online() && (nextAnswer_ >= 0 ? nextAnswer_ == 1 : answerSuccess_);
    nextAnswer_ = -1;
    cb(ok);
  }
}

void LocalGameServices::ReportProgress(const std::string& id, double progress) {
  // The first report of an id creates its entry here, with no time yet, so even a first progress
  // of 0 gets past the check below. With 40 stored, a report of 25 returns early and keeps both 40
  // and its time.
  auto& state = progress_[id];
  state.id = id;
  // Progress never goes back, and its time is when it last rose (for a
  // complete achievement: when it was unlocked), on the game's clock.
  if (progress <= state.progress && !state.updated.empty()) return;
  state.progress = std::max(state.progress, progress);
  state.updated = eng::Clock::NowStamp();
  if (!db_.isOpen()) return;
  // The id is the primary key, so a repeated report updates its row where a plain INSERT would
  // fail.
  auto up = db_.Prepare(
      "INSERT INTO achievements (id, progress, updated) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(id) DO UPDATE SET progress = excluded.progress, updated = excluded.updated");
  if (!up || !up.Bind(1, id).BindReal(2, state.progress).Bind(3, state.updated).Run()) {
    db_.NoteError();
    // Logged only on the change to WriteFailing, so a run of failed writes gives one message. The
    // map already holds the new progress.
    if (storage_ != AchievementStorage::WriteFailing)
      eng::Log::Info("Saving achievement progress failed (" + db_.lastError() + ")");
    storage_ = AchievementStorage::WriteFailing;
  }
}

void LocalGameServices::ShowAchievementsUI() {
  // Counted before the early return, so overlayRequested() also tells of requests that opened no
  // new screen.
  ++overlayRequests_;
  if (engine_.FindAny("AchievementsOverlay")) return;  // already on screen
  auto tpl = eng::Template::Load("templates/Services/AchievementsOverlay");
  if (tpl && eng::Instantiate(tpl.get())) eng::Log::Info("Achievements screen opened");
}

std::vector<AchievementState> LocalGameServices::Achievements() const {
  std::vector<AchievementState> out;
  // Walks the fixed list of ids, not the map, so the result keeps the same length and order; an
  // achievement not reported yet appears with progress 0.
  for (const char* constant : AchievementIds::kConstants) {
    const std::string& id = AchievementIds::Id(constant);
    auto it = progress_.find(id);
    out.push_back(it != progress_.end() ? it->second : AchievementState{id, 0, ""});
  }
  return out;
}

}  // namespace grumo
