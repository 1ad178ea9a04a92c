#pragma once
#include <array>
#include <string>

namespace grumo {

// The fifteen tool achievements. Their id texts are issued by the
// game-services platform and live in assets/settings/game_services.json.
class AchievementIds {
 public:
  static constexpr std::array<const char*, 15> kConstants = {
      "achievement_2nd_tool",  "achievement_3rd_tool",  "achievement_4th_tool",  "achievement_5th_tool",
      "achievement_6th_tool",  "achievement_7th_tool",  "achievement_8th_tool",  "achievement_9th_tool",
      "achievement_10th_tool", "achievement_11th_tool", "achievement_12th_tool", "achievement_13th_tool",
      "achievement_14th_tool", "achievement_15th_tool", "achievement_last_tool"};

  // The id of the constant ("achievement_2nd_tool" -> its issued id).
  static const std::string& Id(const std::string& constant);
  // The achievement for opening tool k (2 ... 16).
  static const std::string& ForTool(int k);
  // The constant behind an issued id ("" when unknown).
  static std::string ConstantOf(const std::string& id);
  // Reads the settings file; a missing or bad file leaves the constants as ids
  // and says so in the log.
  static void Load();

 private:
  static std::array<std::string, 15>& Ids();
  static inline bool loaded_ = false;
};

}  // namespace grumo
