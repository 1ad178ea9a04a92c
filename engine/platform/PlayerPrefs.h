#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Preferences;

// The store as game code calls it. Routes to the store the app opened
// (PrefsSystem); with none open, to a memory-only store, so game classes can be
// unit-tested without files.
class PlayerPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static Preferences& Store();
  // The app's store; nullptr returns to the memory store.
  static void Bind(Preferences* store) { bound_ = store; }
  static bool IsBound(const Preferences* store) { return bound_ == store; }
  // Empties the memory store (tests start from a clean slate).
  static void ResetMemoryStore();

 private:
  static inline Preferences* bound_ = nullptr;
};

}  // namespace eng
