/*
 * Checks the level components, which hold a table of ten entries and take the one for the tool's
 * saved level when the tool is built. One LevelCase per component names the table and the field
 * that receives the entry, and the same tests run over all of them by reflection. The level must
 * be in PlayerPrefs before Throw, since a tool already built does not notice a later change.
 * Content that breaks a rule makes Instantiate return nothing, and the last log entry must then
 * name the field concerned.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo::tools_test {
namespace {

// One level component: where its table lives and where the level's entry goes.
struct LevelCase {
  // For _damage and _throwPower the entry is written into CBulletCommon, so component and
  // resultComponent differ. The other five keep the result in the level component itself.
  const char* component;
  const char* table;
  const char* resultComponent;  // the component holding the result
  const char* result;
  const char* values;  // ten entries, JSON
};

// Looks fields up by name because each case uses another type, and converts to float so one
// comparison serves them all. On failure it returns -1, which occurs in none of the tables.
float ReadNumber(GameObject* g, const char* component, const char* field) {
  const TypeInfo* type = TypeRegistry::Find(component);
  Component* c = type ? g->GetComponent(*type) : nullptr;
  EXPECT_TRUE(c) << component;
  // EXPECT_TRUE records the failure but does not leave the function, so the null pointer needs its
  // own exit.
  if (!c) return -1;
  float f = -1;
  EXPECT_TRUE(type->FindField(field)->get(*c).ToFloat(f)) << field;
  return f;
}

class BulletLevelTest : public ToolTest, public ::testing::WithParamInterface<LevelCase> {
 protected:
  TemplateRef Levelled(const LevelCase& c) {
    // Doubled braces are fmt's way to print a single one. The first case yields {"type":
    // "CBulletLevelDamage", "_damages": [5, 6, ...]}.
    std::string level = fmt::format(R"({{"type": "{}", "{}": {}}})", c.component, c.table, c.values);
    // Index 4 has to agree with the ItemKey calls in the tests. The _throwPower of 1 appears in no
    // throw power table, so an untouched value can be recognised.
    return Tool(R"("_toolIndex": 4, "_throwPowerLevel": true, "_throwPower": 1)", level);
  }
};

TEST_P(BulletLevelTest, EntryOfTheSavedLevelIsTakenAtCreation) {
  const LevelCase& c = GetParam();
  TemplateRef tpl = Levelled(c);
  auto values = json::parse(c.values);
  // Levels count from 1 and elements from 0. For _damages, level 3 gives 7 and the later level 4
  // gives 8, while the first tool must still read 7.
  PlayerPrefs::SetInt(ItemKey("gdToolLevel", 4), 3);
  GameObject* first = Throw(tpl, {0, 20});
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(ReadNumber(first, c.resultComponent, c.result), values[2].get<float>()) << "level 3: element 2";

  // After an upgrade the next tool built takes the next element; the one in
  // flight keeps what it read.
  PlayerPrefs::SetInt(ItemKey("gdToolLevel", 4), 4);
  GameObject* second = Throw(tpl, {2, 20});
  EXPECT_FLOAT_EQ(ReadNumber(second, c.resultComponent, c.result), values[3].get<float>());
  EXPECT_FLOAT_EQ(ReadNumber(first, c.resultComponent, c.result), values[2].get<float>());
  // The level is that of the tool the table belongs to.
  EXPECT_EQ(ReadNumber(second, c.component, "_toolIndex"), 4);
  EXPECT_EQ(ReadNumber(second, c.component, "toolLevel"), 4);
}

TEST_P(BulletLevelTest, LevelBeyondTheTableIsLoggedAndLeavesTheValue) {
  const LevelCase& c = GetParam();
  // Level 11 would need element 10, but the last one is element 9. The tool is still created, with
  // 1 left in _throwPower and 0 in the other result fields.
  PlayerPrefs::SetInt(ItemKey("gdToolLevel", 4), 11);
  GameObject* g = Throw(Levelled(c), {0, 20});
  ASSERT_TRUE(g);
  float fallback = std::string(c.result) == "_throwPower" ? 1 : 0;
  EXPECT_FLOAT_EQ(ReadNumber(g, c.resultComponent, c.result), fallback);
  // Stops the test here if nothing was logged, because calling back() on an empty container is
  // undefined.
  ASSERT_FALSE(Log::History().empty());
  EXPECT_NE(Log::History().back().find("level 11"), std::string::npos) << Log::History().back();
}

TEST_P(BulletLevelTest, TableShorterThanTheTopLevelIsRejectedAsContent) {
  const LevelCase& c = GetParam();
  auto values = json::parse(c.values);
  values.erase(values.size() - 1);
  LevelCase shortCase = c;
  // shortCase.values is only a pointer, so the text needs a named variable that outlives the
  // Levelled call.
  std::string text = values.dump();
  shortCase.values = text.c_str();
  EXPECT_FALSE(Instantiate(Levelled(shortCase), {0, 0}));
  ASSERT_FALSE(Log::History().empty());
  EXPECT_NE(Log::History().back().find(c.table), std::string::npos) << Log::History().back();
}

// The level comes from the tool's CBulletCommon: content that repeats the
// tool index on a level table is refused rather than left to disagree.
TEST_P(BulletLevelTest, ToolIndexIsNotRepeatedOnTheTable) {
  const LevelCase& c = GetParam();
  // The table is complete, which leaves the extra _toolIndex as the reason for the refusal, even
  // though its value agrees with the tool's.
  std::string level = fmt::format(R"({{"type": "{}", "{}": {}, "_toolIndex": 4}})", c.component, c.table, c.values);
  EXPECT_FALSE(Instantiate(Tool(R"("_toolIndex": 4)", level), {0, 0}));
  ASSERT_FALSE(Log::History().empty());
  EXPECT_NE(Log::History().back().find("_toolIndex"), std::string::npos) << Log::History().back();
}

INSTANTIATE_TEST_SUITE_P(
    Components, BulletLevelTest,
    ::testing::Values(LevelCase{"CBulletLevelDamage", "_damages", "CBulletCommon", "_damage",
                                "[5, 6, 7, 8, 9, 10, 11, 12, 13, 14]"},
                      LevelCase{"CBulletLevelExplosion", "_explosionDamages", "CBulletLevelExplosion",
                                "_explosionDamage", "[20, 25, 30, 35, 40, 45, 50, 55, 60, 65]"},
                      LevelCase{"CBulletLevelAttackCount", "_attackCounts", "CBulletLevelAttackCount", "_attackCount",
                                "[1, 1, 2, 3, 3, 4, 4, 5, 5, 6]"},
                      LevelCase{"CBulletLevelPecentDamage", "_percentDamages", "CBulletLevelPecentDamage",
                                "_percentDamage", "[10, 12, 14, 16, 18, 20, 22, 24, 26, 28]"},
                      LevelCase{"CBulletLevelRedius", "_rediuses", "CBulletLevelRedius", "redius",
                                "[1.0, 1.1, 1.25, 1.4, 1.5, 1.6, 1.75, 1.9, 2.0, 2.2]"},
                      LevelCase{"CBulletLevelSubBullet", "_subBulletCounts", "CBulletLevelSubBullet", "_subBulletCount",
                                "[2, 2, 3, 3, 4, 4, 5, 5, 6, 6]"},
                      LevelCase{"CBulletLevelThrowPower", "_throwPowers", "CBulletCommon", "_throwPower",
                                "[8.0, 8.5, 9.25, 9.5, 10, 10.5, 11, 11.5, 12, 12.5]"}),
    [](const auto& info) { return std::string(info.param.component); });

}  // namespace
}  // namespace grumo::tools_test
