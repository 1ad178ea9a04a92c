#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/world/CUnitHp.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

using namespace eng;

// Every shipped stage sets its units down resting on their surfaces: in the
// first two seconds, before any throw, none of them loses a hit point.
class StageRest : public test::GameRuntimeTest {};

TEST_F(StageRest, NoUnitLosesHitPointsBeforeTheFirstThrow) {
  const std::vector<std::filesystem::path> stages = test::ShippedStageFiles();
  ASSERT_FALSE(stages.empty());
  for (const auto& file : stages) {
    SCOPED_TRACE(file.string());
    auto run = Script("play \"" + file.string() + "\"\nwait 2\n");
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
