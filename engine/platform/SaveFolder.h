#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The folder that holds the player's save and the file chores around it. Save
// files are the player's own: user-only permissions, replaced atomically.
class SaveFolder {
 public:
  // --save-dir when given, else $XDG_DATA_HOME/grumo, else ~/.local/share/grumo.
  static std::filesystem::path Resolve(std::string_view saveDirOption);
  // Creates the folder when missing (0700); false with a reason when impossible.
  static bool Ensure(const std::filesystem::path& folder, std::string& error);

  // Creates an empty 0600 file, replacing any old one.
  static bool CreateEmpty(const std::filesystem::path& file, std::string& error);
  // Writes through a temporary file, synced, then renamed over `file`.
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);
  static std::optional<std::string> ReadAll(const std::filesystem::path& file);
  // fsync of a file or folder (a rename is durable once its folder is synced).
  static void Sync(const std::filesystem::path& path);

  // Local "yyyy-MM-dd HH:mm:ss" of the file's last change (real time, not the game clock).
  static std::string ModifiedTime(const std::filesystem::path& file);
  // Moves a file aside as "<name>.<what>-yyyyMMdd-HHmmss" (numbered when taken);
  // returns the new path, or empty when the move failed.
  static std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view what);
};

}  // namespace eng
