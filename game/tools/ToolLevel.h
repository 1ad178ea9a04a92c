#pragma once
#include <string>
#include <vector>

namespace grumo {

// Tools are upgraded up to this level; every level table holds one entry per level.
constexpr int kMaxToolLevel = 10;

// The saved level of a tool ("gdToolLevel" followed by its index).
int ReadToolLevel(int toolIndex);

// Logs the content fault of a table too short for a tool's level.
void LogShortLevelTable(const char* component, int toolIndex, int level, size_t size);

// Element level - 1 of a level table; false (value untouched) when the table
// has no such element.
template <class T>
bool TakeLevelEntry(const std::vector<T>& table, int level, T& out) {
  if (level < 1 || static_cast<size_t>(level) > table.size()) return false;
  out = table[static_cast<size_t>(level - 1)];
  return true;
}

// Content check of a level table: empty when it holds exactly one entry per
// level (a longer one is a typo as likely as a shorter one).
std::string CheckLevelTable(const char* table, size_t size);

}  // namespace grumo
