/*
 * Forwards each static call to the store bound at that moment; values are not carried over when
 * the binding changes. Writes made through these calls stay pending until that store commits.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/Preferences.h"

namespace eng {

namespace {
Preferences& MemoryStore() {
  static Preferences store;
  return store;
}
}  // namespace

Preferences& PlayerPrefs::Store() { return bound_ ? *bound_ : MemoryStore(); }

void PlayerPrefs::ResetMemoryStore() {
  // DeleteAll leaves the store marked as having pending writes; Commit on an unopened store just
  // drops that mark.
  MemoryStore().DeleteAll();
  MemoryStore().Commit();
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) { return Store().GetInt(key, fallback); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace eng
