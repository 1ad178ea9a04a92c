/*
 * Reads a tool's saved level and words the messages about level tables of the wrong size, one for
 * the log and one for the content check.
 */
#include "game/tools/ToolLevel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

int ReadToolLevel(int toolIndex) { return eng::PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, toolIndex)); }

void LogShortLevelTable(const char* component, int toolIndex, int level, size_t size) {
  eng::Log::Info(
      fmt::format("{}: tool {} is at level {} but its table has {} entries", component, toolIndex, level, size));
}

std::string CheckLevelTable(const char* table, size_t size) {
  // Only an exact match passes: against 10 levels, both 9 and 11 entries are reported.
  if (size == static_cast<size_t>(kMaxToolLevel)) return {};
  return fmt::format("{} has {} entries; a tool has {} levels", table, size, kMaxToolLevel);
}

}  // namespace grumo
