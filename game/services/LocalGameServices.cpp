#include "game/services/LocalGameServices.h"

#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFolder.h"
#include "game/services/AchievementIds.h"

namespace grumo {

GameServices& GameServices::Get() {
  if (override_) return *override_;
  return eng::Engine::current().EnsureSubsystem<LocalGameServices>();
}

LocalGameServices::LocalGameServices(eng::Engine& engine) : engine_(engine) {
  std::ifstream in(eng::Assets::Path("settings/game_services.json"));
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_discarded() && j.is_object() && j.contains("signInAnswerDelaySeconds") &&
      j["signInAnswerDelaySeconds"].is_number())
    answerDelay_ = j["signInAnswerDelaySeconds"].get<double>();
  // The save folder, when the store lives on disk.
  const auto& file = eng::PlayerPrefs::Store().file();
  if (!file.empty()) OpenStorage(file.parent_path());
}

void LocalGameServices::OpenStorage(const std::filesystem::path& folder) {
  db_.Close();
  progress_.clear();
  auto file = folder / "achievements.sqlite3";
  bool fresh = !std::filesystem::exists(file);
  std::string error;
  if (fresh && !eng::SaveFolder::CreateEmpty(file, error)) {
    eng::Log::Info("Achievements are kept in memory only: " + error);
    return;
  }
  if (!db_.Open(file, false) ||
      !db_.Exec("CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, progress REAL NOT NULL, "
                "updated TEXT NOT NULL)")) {
    eng::Log::Info("Achievements are kept in memory only: " + file.string() + " cannot be used");
    db_.Close();
    return;
  }
  auto q = db_.Prepare("SELECT id, progress, updated FROM achievements");
  while (q && q.Step() == SQLITE_ROW) progress_[q.Text(0)] = {q.Text(0), q.Real(1), q.Text(2)};
}

void LocalGameServices::Activate() { activated_ = true; }

void LocalGameServices::SetSignInAnswer(bool success, double delaySeconds) {
  answerSuccess_ = success;
  answerDelay_ = delaySeconds;
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
  pending_.emplace_back(eng::Time::time + answerDelay_, std::move(callback));
}

void LocalGameServices::Animate(float) {
  if (pending_.empty()) return;
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& [at, cb] : due) {
    if (eng::Time::time + 1e-9 < at) {
      pending_.emplace_back(at, std::move(cb));
      continue;
    }
    bool ok = answerSuccess_ && activated_;
    cb(ok);
  }
}

void LocalGameServices::ReportProgress(const std::string& id, double progress) {
  auto& state = progress_[id];
  state.id = id;
  state.progress = std::max(state.progress, progress);  // progress never goes back
  state.updated = eng::Clock::NowStamp();
  if (!db_.isOpen()) return;
  auto up = db_.Prepare(
      "INSERT INTO achievements (id, progress, updated) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(id) DO UPDATE SET progress = excluded.progress, updated = excluded.updated");
  if (up) up.Bind(1, id).BindReal(2, state.progress).Bind(3, state.updated).Run();
}

void LocalGameServices::ShowAchievementsUI() {
  ++overlayRequests_;
  if (engine_.FindAny("AchievementsOverlay")) return;  // already on screen
  auto tpl = eng::Template::Load("templates/Services/AchievementsOverlay");
  if (tpl && eng::Instantiate(tpl.get())) eng::Log::Info("Achievements screen opened");
}

std::vector<AchievementState> LocalGameServices::Achievements() const {
  std::vector<AchievementState> out;
  for (const char* constant : AchievementIds::kConstants) {
    const std::string& id = AchievementIds::Id(constant);
    auto it = progress_.find(id);
    out.push_back(it != progress_.end() ? it->second : AchievementState{id, 0, ""});
  }
  return out;
}

}  // namespace grumo
