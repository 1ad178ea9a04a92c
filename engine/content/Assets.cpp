#include "engine/content/Assets.h"

#include <cstdlib>

#include "BuildPaths.h"

namespace eng {

namespace {
std::filesystem::path& RootRef() {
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
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
  std::filesystem::path path(p);
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> Assets::SpriteFile(const std::string& spritePath) {
  if (!IsSafeRelative(spritePath)) return std::nullopt;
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
  return Root() / "resources" / (resourcePath + ".json");
}

}  // namespace eng
