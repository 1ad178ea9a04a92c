#pragma once
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"

namespace grumo {

// Per-item key: prefix followed by the 1-based item number ("gdToolLevel3").
inline std::string ItemKey(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Read the key (0 when missing) and write it back one higher.
inline void IncrementKey(const std::string& key) { eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key) + 1); }

}  // namespace grumo
