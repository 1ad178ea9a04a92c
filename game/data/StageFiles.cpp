/*
 * Looks on disk for a chapter's stage files and returns the missing ones as resource paths,
 * without the resources folder or the .json ending.
 */
#include "game/data/StageFiles.h"

#include <filesystem>

#include "engine/content/Assets.h"

namespace grumo {

std::vector<std::string> MissingStageFiles(int chapter, int stageCount) {
  std::vector<std::string> missing;
  auto check = [&](const std::string& name) {
    std::string path = "Stage/Chapter" + std::to_string(chapter) + "/" + name;
    if (!std::filesystem::is_regular_file(eng::Assets::Path("resources/" + path + ".json"))) missing.push_back(path);
  };
  // A stageCount of 0 checks only the hard stages below.
  for (int n = 1; n <= stageCount; ++n) check("Stage" + std::to_string(n));
  for (int r = 1; r <= 5; ++r) check("RandomStage" + std::to_string(r));
  return missing;
}

}  // namespace grumo
