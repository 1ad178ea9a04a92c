#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"

// Every key of the save. Per-item keys are prefixes: ItemKey(keys::kToolLevel, 3)
// names tool 3's level. Code names a key only through these constants.
namespace grumo::keys {

// Language, sound, first run
inline constexpr const char* kDate = "gdDate";        // a save exists; time of the last progress write
inline constexpr const char* kCountry = "gdCountry";  // 0 Korean, 1 English
inline constexpr const char* kSound = "gdSound";
inline constexpr const char* kBgm = "gdBgm";
inline constexpr const char* kOpenWindowCount = "gdOpenWindowCount";
inline constexpr const char* kTutorialMenu = "gdTutorialMenu";  // + tutorial 1..6: 0 not due, 1 due, 2 finished

// Player level
inline constexpr const char* kPlayerLevel = "gdPlayerLevel";
inline constexpr const char* kExp = "gdExp";

// Heart and tool-box counters
inline constexpr const char* kHeartNowTime = "gdHeartNowTime";
inline constexpr const char* kHeartCount = "gdHeartCount";
inline constexpr const char* kHeartPassTime = "gdHeartPassTime";
inline constexpr const char* kToolBoxCountNowTime = "gdToolBoxCountNowTime";
inline constexpr const char* kToolBoxCount = "gdToolBoxCount";
inline constexpr const char* kToolBoxOpenNowTime = "gdToolBoxOpenNowTime";
inline constexpr const char* kToolBoxOpenRestTime = "gdToolBoxOpenRestTime";

// Chapters, recipes, materials
inline constexpr const char* kOpenChapters = "gdOpenChapters";
inline constexpr const char* kOpenCooks = "gdOpenCooks";
inline constexpr const char* kCookSuccessCount = "gdCookSuccessCount";  // + recipe
inline constexpr const char* kCookSuccessRate = "gdCookSuccessRate";    // + recipe
inline constexpr const char* kCookMtrlOpen = "gdCookMtrlOpen";          // + material
inline constexpr const char* kCookMtrlCount = "gdCookMtrlCount";        // + material

// Tools
inline constexpr const char* kSpannerCount = "gdSpannerCount";
inline constexpr const char* kOpenTools = "gdOpenTools";
inline constexpr const char* kToolLevel = "gdToolLevel";  // + tool
inline constexpr const char* kToolPiece = "gdToolPiece";  // + tool

// Stories, puzzle, hidden codes
inline constexpr const char* kStory = "gdStory";    // + story
inline constexpr const char* kPuzzle = "gdPuzzle";  // + puzzle piece
inline constexpr const char* kHiddenStoryCodeUnlock = "gdHiddenStoryCodeUnlock";
inline constexpr const char* kHiddenRecipeCodeUnlock = "gdHiddenRecipeCodeUnlock";
inline constexpr const char* kHiddenCodeTrip = "gdHiddenCodeTrip";
inline constexpr const char* kHiddenCodeCook = "gdHiddenCodeCook";
inline constexpr const char* kHiddenCodeTool = "gdHiddenCodeTool";
inline constexpr const char* kHiddenCodeStory = "gdHiddenCodeStory";

// Research counters
inline constexpr const char* kChapterPlayCount = "rdChapterPlayCount";    // + chapter
inline constexpr const char* kChapterClearCount = "rdChapterClearCount";  // + chapter; also its progress
inline constexpr const char* kChapterFailCount = "rdChapterFailCount";    // + chapter
inline constexpr const char* kGrumoDie = "rdGrumoDie";                    // + Grumo kind
inline constexpr const char* kCookTryCount = "rdCookTryCount";            // + recipe
inline constexpr const char* kCookFailCount = "rdCookFailCount";          // + recipe
inline constexpr const char* kToolAdsCount = "rdToolAdsCount";
inline constexpr const char* kHeartAdsCount = "rdHeartAdsCount";

// Written outside the data manager
inline constexpr const char* kChapter = "Chapter";            // chapter chosen for the next stage
inline constexpr const char* kGameDataDate = "gameDataDate";  // the start screen's save stamp
// A watched first-network video's reward (0 spanner, 1..15 a tool) until the player confirms it.
inline constexpr const char* kAdsPendingReward = "gdAdsPendingReward";

}  // namespace grumo::keys

namespace grumo {

// Per-item key: prefix followed by the 1-based item number (tool 3's level is
// ItemKey(keys::kToolLevel, 3)).
inline std::string ItemKey(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Counter arithmetic on stored ints: a sum past the 32-bit range stops at its
// edge instead of wrapping (a damaged or absurd value must not overflow).
inline int SaturatingAdd(long long a, long long b) {
  return static_cast<int>(std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}
// A double (seconds, heart quotients) as an int, truncated toward zero and kept in range; NaN reads as 0.
inline int SaturatingInt(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Read the key (0 when missing) and write it back one higher.
inline void IncrementKey(const std::string& key) {
  eng::PlayerPrefs::SetInt(key, SaturatingAdd(eng::PlayerPrefs::GetInt(key), 1));
}

}  // namespace grumo
