#include <gtest/gtest.h>

#include <iostream>

#include "engine/app/Runtime.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/InstallGame.h"
#include "game/data/CGameDataManager.h"
#include "game/data/StageFiles.h"

namespace grumo {
namespace {

using namespace eng;

// The stage files the design table names but the content lacks. For now the
// list is only reported (chapters still being made); chapter 1 must be whole.
TEST(StageFiles, DesignTableAgainstContent) {
  PlayerPrefs::Bind(nullptr);
  PlayerPrefs::ResetMemoryStore();
  Engine e;
  InstallRuntime(e);
  InstallGame(e);
  auto tpl = Template::Load("templates/Data/GameDataManager");
  ASSERT_TRUE(tpl);
  GameObject* manager = Instantiate(tpl.get());
  ASSERT_TRUE(manager);
  const CGameDataManager& table = *manager->GetComponent<CGameDataManager>();
  ASSERT_FALSE(table.stages.empty());
  size_t missing = 0;
  for (int c = 1; c <= static_cast<int>(table.stages.size()); ++c)
    for (const std::string& path : MissingStageFiles(c, table.stages[static_cast<size_t>(c - 1)])) {
      std::cout << "missing stage file: resources/" << path << ".json\n";
      ++missing;
    }
  std::cout << missing << " stage file(s) named by the design table are not in the content\n";
  EXPECT_EQ(MissingStageFiles(1, table.stages[0]), std::vector<std::string>{});
  EXPECT_EQ(MissingStageFiles(1, table.stages[0] + 1),
            std::vector<std::string>{"Stage/Chapter1/Stage" + std::to_string(table.stages[0] + 1)});
}

}  // namespace
}  // namespace grumo
