/*
 * Finds content files under one root folder and reads them whole. The root is a single static path
 * that the lookups build on, so SetRoot affects later lookups but not paths already returned.
 */
#include "engine/content/Assets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "BuildPaths.h"

namespace eng {

namespace {
std::filesystem::path& RootRef() {
  // Runs once, on first use: a non-empty GRUMO_ASSETS wins over the path built into the program.
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("GRUMO_ASSETS"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(GRUMO_SOURCE_ASSETS);
  }();
  return root;
}
}  // namespace

const std::filesystem::path& Assets::Root() { return RootRef(); }
void Assets::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }

bool Assets::IsSafeRelative(const std::string& p) {
  // The length 2 is needed to get the NUL into the search set; without it the string would end
  // before it.
  if (p.empty() || p.front() == '/' || p.find_first_of(std::string("\\\0", 2)) != std::string::npos) return false;
  std::filesystem::path path(p);
  // Whole path parts are compared, so a..b passes while a/../b is refused.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> Assets::ReadFile(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // The comma sets problem first and then returns nullopt.
  if (!std::filesystem::exists(status)) return problem = "file not found", std::nullopt;
  if (std::filesystem::is_directory(status)) return problem = "it is a folder, not a file", std::nullopt;
  if (!std::filesystem::is_regular_file(status)) return problem = "it is not a plain file", std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return problem = std::string("it cannot be opened (") + std::strerror(errno) + ")", std::nullopt;
  std::string text;
  // A 70000-byte file arrives as 65536 bytes and then 4464. That second read fails at the end of
  // the file, so gcount() is what keeps the tail.
  char chunk[1 << 16];
  // read() turns a failing read into badbit instead of letting it throw.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) return problem = std::string("it cannot be read (") + std::strerror(errno) + ")", std::nullopt;
  return text;
}

std::optional<std::filesystem::path> Assets::SpriteFile(const std::string& spritePath) {
  if (!IsSafeRelative(spritePath)) return std::nullopt;
  // Order matters: an .svg hides a .png of the same name.
  for (const char* ext : {".svg", ".png"}) {
    auto f = Root() / "sprites" / (spritePath + ext);
    if (std::filesystem::exists(f)) return f;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Assets::SoundFile(const std::string& name) {
  if (!IsSafeRelative(name)) return std::nullopt;
  for (const char* ext : {".json", ".wav", ".ogg"}) {
    auto f = Root() / "sounds" / (name + ext);
    if (std::filesystem::exists(f)) return f;
  }
  return std::nullopt;
}

std::filesystem::path Assets::ResourceFile(const std::string& resourcePath) {
  // Only builds the path; a missing file shows up when it is read.
  return Root() / "resources" / (resourcePath + ".json");
}

}  // namespace eng
