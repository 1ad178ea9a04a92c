/*
 * Translates between achievement constants, tool numbers and issued ids through one shared table,
 * which the first lookup fills from the settings file.
 */
#include "game/services/AchievementIds.h"

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace grumo {

std::array<std::string, 15>& AchievementIds::Ids() {
  static std::array<std::string, 15> ids = [] {
    std::array<std::string, 15> a;
    // Starting from the constant names gives each slot a usable id even if the file provides none.
    for (size_t i = 0; i < a.size(); ++i) a[i] = kConstants[i];
    return a;
  }();
  return ids;
}

void AchievementIds::Load() {
  // Set before reading, so a bad file is not read and logged again on every lookup.
  loaded_ = true;
  const char* shown = "settings/game_services.json";
  std::string unread;
  auto text = eng::Assets::ReadFile(eng::Assets::Path(shown), unread);
  auto j = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!text || j.is_discarded() || !j.is_object() || !j.contains("achievements") || !j["achievements"].is_object()) {
    eng::Log::Info(std::string(shown) + ": missing or not {\"achievements\": {...}}; using the constant names as ids");
    return;
  }
  const auto& a = j["achievements"];
  for (size_t i = 0; i < kConstants.size(); ++i) {
    auto it = a.find(kConstants[i]);
    // A missing, non-text or empty entry leaves the slot as it was and costs only that one id.
    if (it != a.end() && it->is_string() && !it->get<std::string>().empty()) Ids()[i] = it->get<std::string>();
    else eng::Log::Info(std::string(shown) + ": no id for " + kConstants[i]);
  }
}

const std::string& AchievementIds::Id(const std::string& constant) {
  if (!loaded_) Load();
  for (size_t i = 0; i < kConstants.size(); ++i)
    if (constant == kConstants[i]) return Ids()[i];
  // Static, because the caller gets a reference that must outlive the call.
  static const std::string none;
  return none;
}

const std::string& AchievementIds::ForTool(int k) {
  if (!loaded_) Load();
  static const std::string none;
  // Tool 1 has no achievement; tool 2 maps to slot 0 and tool 16 to slot 14.
  if (k < 2 || k > 16) return none;
  return Ids()[static_cast<size_t>(k - 2)];
}

std::string AchievementIds::ConstantOf(const std::string& id) {
  if (!loaded_) Load();
  for (size_t i = 0; i < kConstants.size(); ++i)
    if (Ids()[i] == id) return kConstants[i];
  return {};
}

}  // namespace grumo
