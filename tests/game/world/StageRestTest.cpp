#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/InstallGame.h"
#include "game/world/CUnitHp.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
namespace {

using namespace eng;

// Every shipped stage sets its units down resting on their surfaces: in the
// first two seconds, before any throw, none of them loses a hit point.
class StageRest : public ::testing::Test, public AutomationHost {
 protected:
  StageRest() {
    Log::SetEcho(false);
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::ResetMemoryStore();
    Template::ClearCache();
    InstallRuntime(e);
    InstallGame(e);
  }
  Engine& engine() override { return e; }
  void RunFrame() override { e.Tick(1.0f / 60); }
  Engine e;
};

TEST_F(StageRest, NoUnitLosesHitPointsBeforeTheFirstThrow) {
  std::vector<std::filesystem::path> stages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("resources/Stage")))
    if (entry.path().extension() == ".json") stages.push_back(entry.path());
  ASSERT_FALSE(stages.empty());
  std::sort(stages.begin(), stages.end());  // the directory's order is the file system's
  for (const auto& file : stages) {
    SCOPED_TRACE(file.string());
    auto run = test::RunCaptured(*this, "play \"" + file.string() + "\"\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    int units = 0;
    for (GameObject* o : e.Objects())
      if (const CUnitHp* hp = o->GetComponent<CUnitHp>(); hp && o->activeInHierarchy()) {
        ++units;
        EXPECT_EQ(hp->_curHp, hp->_maxHp) << o->Path();
      }
    EXPECT_GT(units, 0);
  }
}

}  // namespace
}  // namespace grumo
