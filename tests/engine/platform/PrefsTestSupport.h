/*
 * Helpers for the preference tests: a temp folder that removes itself, a reader that asks SQLite
 * directly for one key, and functions that fill a file with junk, read it back whole and search
 * the log history. They work on the file and the log without going through a preference store.
 */
#pragma once
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Log.h"

namespace eng::test {

// A fresh folder under the system temp folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grumo-prefs-XXXXXX").string();
    // mkdtemp fills in the X's in place, which is why the pattern is a writable string and not a
    // literal.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The error_code overload reports file errors without throwing, and an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Reads a key straight from the file with a separate connection: what is on
// disk, not what a store holds in memory.
inline std::optional<std::string> ReadOnDisk(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> out;
  // Read-only mode does not create a missing file, so that case ends as nullopt, just like a key
  // with no row.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // Text wins and the integer is the fallback; SQLite converts it when read as text, so a stored
    // 3 comes back as "3".
    if (sqlite3_prepare_v2(db, "SELECT coalesce(tval, ival) FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      }
    }
    // SQLite accepts a null statement here, so a failed prepare needs no cleanup path of its own.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The same seed gives the same bytes, so a failure caused by one junk file can be repeated.
inline void WriteRandomBytes(const std::filesystem::path& file, size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool LogHas(const std::string& part) {
  for (const std::string& line : Log::History())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace eng::test
