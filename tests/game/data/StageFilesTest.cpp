#include <gtest/gtest.h>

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

// Every stage file the design table names must be in the content: a chapter
// missing one stays locked in the lobby, so a player could never reach it.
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
  ASSERT_EQ(table.stages.size(), static_cast<size_t>(table.chapterCount));
  for (int c = 1; c <= static_cast<int>(table.stages.size()); ++c)
    EXPECT_EQ(MissingStageFiles(c, table.stages[static_cast<size_t>(c - 1)]), std::vector<std::string>{})
        << "chapter " << c << " lacks stage files named by the design table";
  // The check itself sees a file that is not there.
  EXPECT_EQ(MissingStageFiles(1, table.stages[0] + 1),
            std::vector<std::string>{"Stage/Chapter1/Stage" + std::to_string(table.stages[0] + 1)});
}

}  // namespace
}  // namespace grumo
