/*
 * Reads the ad ids and video timings from a JSON file on first use and keeps the result for later
 * calls. Read stops at the first bad field and records it in the problem text; Reload empties the
 * cache.
 */
#include "game/services/AdSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace grumo {

namespace {

std::optional<AdSettings>& Cached() {
  static std::optional<AdSettings> s;
  return s;
}

AdSettings Read() {
  AdSettings s;
  const char* file = "settings/ads.json";
  auto fail = [&](const std::string& why) {
    s.problem = std::string(file) + ": " + why;
    eng::Log::Info("Ad settings: " + s.problem);
    return s;
  };
  std::string unread;
  std::optional<std::string> text = eng::Assets::ReadFile(eng::Assets::Path(file), unread);
  if (!text) return fail(unread);
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // line checks.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  for (auto [name, field] : {std::pair{"applicationId", &s.applicationId},
                             {"rewardedUnitId", &s.rewardedUnitId},
                             {"testRewardedUnitId", &s.testRewardedUnitId},
                             {"secondGameId", &s.secondGameId}}) {
    // All four ids are required, unlike the timings below.
    if (!j.contains(name) || !j[name].is_string() || j[name].get<std::string>().empty())
      return fail(std::string("/") + name + ": expected a non-empty text");
    *field = j[name].get<std::string>();
  }
  for (auto [name, field] : {std::pair{"loadSeconds", &s.loadSeconds},
                             {"videoSeconds", &s.videoSeconds},
                             {"endCardSeconds", &s.endCardSeconds}}) {
    // A missing timing keeps its default, such as 1.0 for loadSeconds.
    if (!j.contains(name)) continue;
    if (!j[name].is_number() || j[name].get<double>() < 0)
      return fail(std::string("/") + name + ": expected a number of seconds, 0 or more");
    *field = j[name].get<double>();
  }
  return s;
}

}  // namespace

const AdSettings& AdSettings::Get() {
  // A failed read is cached too, so its problem is logged once.
  if (!Cached()) Cached() = Read();
  return *Cached();
}

// The next Get reads the file again; references from earlier calls end here.
void AdSettings::Reload() { Cached().reset(); }

}  // namespace grumo
