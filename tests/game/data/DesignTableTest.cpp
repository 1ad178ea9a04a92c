#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/CGameDataManager.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

// The shipped design tables load, and tables that break the level or chapter
// rules are rejected when the file is read.
class DesignTables : public test::GameTest {};

TEST_F(DesignTables, ShippedTablesLoadAndShortTablesAreRejected) {
  Engine engine;
  auto tpl = Template::Load("templates/Data/GameDataManager");
  ASSERT_TRUE(tpl) << (Log::History().empty() ? "" : Log::History().back());
  const auto& fields = tpl->root()["components"][0];
  EXPECT_GE(fields["levelThrowCount"].size(), fields["levelRequireExp"].size() + 1);

  auto saved = Assets::Root();
  auto root = std::filesystem::temp_directory_path() / ("grumo-design-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "templates");
  Assets::SetRoot(root);
  struct Case {
    const char* json;
    const char* problem;
  };
  for (const Case& c : {Case{R"("levelRequireExp": [10, 20], "levelThrowCount": [3, 3], "levelHeartCount": [5, 5, 6],
              "stages": [1, 1, 1, 1, 1, 1, 1], "cookBaseSuccessRates": [1, 1, 1, 1, 1, 1, 1])",
                             "levelThrowCount needs one element per level (3), has 2"},
                        Case{R"("levelRequireExp": [10], "levelThrowCount": [3, 3], "levelHeartCount": [5, 5],
              "stages": [1, 1], "cookBaseSuccessRates": [1, 1, 1, 1, 1, 1, 1])",
                             "stages needs one element per chapter (7), has 2"},
                        Case{R"("levelRequireExp": [10], "levelThrowCount": [3, 3], "levelHeartCount": [5, 5],
              "stages": [1, 1, 1, 1, 1, 1, 1], "cookBaseSuccessRates": [1], "_heartRechargeTime": 0)",
                             "cookBaseSuccessRates needs one element per recipe (7), has 1"},
                        Case{R"("levelRequireExp": [10], "levelThrowCount": [3, 3], "levelHeartCount": [5, 5],
              "stages": [1, 1, 1, 1, 1, 1, 1], "cookBaseSuccessRates": [1, 1, 1, 1, 1, 1, 1], "_heartRechargeTime": 0)",
                             "_heartRechargeTime must be above 0"}}) {
    std::ofstream(root / "templates/Design.json")
        << R"({"components": [{"type": "CGameDataManager", )" << c.json << "}]}";
    Template::ClearCache();
    EXPECT_FALSE(Template::Load("templates/Design"));
    ASSERT_FALSE(Log::History().empty());
    EXPECT_NE(Log::History().back().find(c.problem), std::string::npos) << Log::History().back();
  }
  Assets::SetRoot(saved);
  Template::ClearCache();
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace grumo
