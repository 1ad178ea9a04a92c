#pragma once
#include <string>
#include <vector>

namespace grumo {

// Resource paths of a chapter's stages that the content lacks: its regular
// stages 1 to stageCount and its five hard ones ("Stage/Chapter2/Stage5").
std::vector<std::string> MissingStageFiles(int chapter, int stageCount);

}  // namespace grumo
