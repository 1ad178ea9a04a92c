#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Where content lives. Sprite paths, sound names and resource paths are all
// relative to this folder ("assets/" of the source tree or of an install).
class Assets {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Path(const std::string& relative) { return Root() / relative; }
  // "Tool/UI_Tool_3" -> sprites/Tool/UI_Tool_3.svg (or .png); nullopt when missing.
  static std::optional<std::filesystem::path> SpriteFile(const std::string& spritePath);
  // "stoneHit" -> sounds/stoneHit.json (or .wav/.ogg); nullopt when missing.
  static std::optional<std::filesystem::path> SoundFile(const std::string& name);
  // Resource path "Stage/Chapter2/Stage5" -> resources/Stage/Chapter2/Stage5.json.
  static std::filesystem::path ResourceFile(const std::string& resourcePath);
  // Rejects absolute paths and ".." so content cannot reach outside the assets,
  // and NUL characters, which would cut the name short at a folder.
  static bool IsSafeRelative(const std::string& p);
  // The whole file, or nullopt with why not: "file not found", "it is a
  // folder, not a file", "it cannot be read (...)". A folder opens as a file on
  // some systems and only fails when read, so every content file is read here.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem);
};

}  // namespace eng
