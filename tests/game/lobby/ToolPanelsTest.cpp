/*
 * Checks that the numbers on the tool description and upgrade result panels match the tool
 * templates they are read from. A panel finds its template through its prefab reference or its
 * tool card, takes the tool's level from the save, and fills its labels when refreshed. Some tests
 * use the shipped templates, and one writes a small template through Fixture so that the numbers
 * are known. The last one runs through all description panels and levels to catch a template that
 * lacks a number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/TemplateFields.h"
#include "game/lobby/CToolDescFamily.h"
#include "game/lobby/CToolInfo.h"
#include "game/lobby/CToolUpgradeInfoFamily.h"
#include "game/lobby/ToolPanelTable.h"
#include "game/presentation/Language.h"
#include "game/tools/CBulletLevelDamage.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

class ToolPanels : public ShippedLobby {
 protected:
  template <class C>
  C* Panel(const std::string& window) {
    return Find(window)->GetComponent<C>();
  }
  // A small thrown-tool template of the test's own.
  TemplateRef Fixture(const std::string& json) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    auto file = std::filesystem::temp_directory_path() / ("grumo_panel_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next line reads the file.
    std::ofstream(file) << json;
    TemplateRef ref{file.string(), Template::LoadFileOrThrow(file.string())};
    // The template is loaded by now, so the file can go; the reference keeps its path as text.
    std::filesystem::remove(file);
    return ref;
  }
};

TEST_F(ToolPanels, TheStonesDescriptionReadsItsTemplateAtItsLevel) {
  Load([] { PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, 1), 3); });
  auto* desc = Panel<CToolDesc1>("Canvas/ToolDescWindow");
  auto stone = ReadTemplateComponent<CBulletLevelDamage>(ToolTemplateOf(desc->_bulletPrefab, desc->_toolCard));
  ASSERT_TRUE(stone) << "the stone's card names its template, which has a damage table";
  for (int lang : {0, 1}) {
    // The language has to be stored before ToolDescSet and OpenWindow, which draw the panel.
    Set(keys::kCountry, lang);
    menu->ToolDescSet(desc->_toolInfo.get());
    menu->OpenWindow("toolDesc");
    EXPECT_EQ(desc->_toolTitle->text(), " LV 3  " + desc->_toolInfo->_toolTitles.Get(lang));
    // The damage table starts at index 0, so level 3 reads the entry at index 2.
    EXPECT_EQ(desc->_toolAbility1->text(),
              desc->_toolAbilities1.Get(lang) + " : " + std::to_string(stone->_damages[2]));
    EXPECT_EQ(desc->_toolDesc->text(), desc->_toolInfo->_toolDescs.Get(lang));
    EXPECT_TRUE(desc->_toolAbility2->gameObject()->activeSelf());
    menu->CloseWindow("toolDesc");
  }
}

TEST_F(ToolPanels, TheMagnetsResultShowsItsRangeBeforeAndAfterAndNothingElse) {
  Load([] { PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, 3), 5); });
  auto* result = Panel<CToolUpgradeInfo3>("Canvas/ToolResultWindow");
  // The result is shown after an upgrade, so the saved level 5 is the new one: "before" reads
  // level 4 at index 3, which is 1.75, and "after" reads index 4, which is 2. Whole numbers appear
  // without decimals.
  result->_bulletPrefab = Fixture(R"({"name": "Magnet", "components": [
      {"type": "CBulletCommon", "_toolIndex": 3, "_throwPower": 9.5},
      {"type": "CBulletLevelRedius", "_rediuses": [1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5]}]})");
  result->RefreshToolUpgradeInfo();
  EXPECT_EQ(result->_ability1Before->text(), "1.75");
  EXPECT_EQ(result->_ability1After->text(), "2");
  EXPECT_FALSE(result->_ability2Before.get()) << "the magnet has one pair";

  // The description's second line is the stored throw power, whatever the level.
  auto* desc = Panel<CToolDesc3>("Canvas/ToolDescWindow");
  desc->_bulletPrefab = result->_bulletPrefab;
  desc->RefreshToolDesc();
  // The description shows the current level only, so at level 5 it gives the same 2 as the "after"
  // label.
  EXPECT_EQ(desc->_toolAbility1->text(), desc->_toolAbilities1.Get(CurrentLanguage()) + " : 2");
  EXPECT_EQ(desc->_toolAbility2->text(), desc->_toolAbilities2.Get(CurrentLanguage()) + " : 9.5");
}

TEST_F(ToolPanels, ALevelOneToolLeavesItsResultLabelsAndAMissingTemplateHidesItsLines) {
  Load();
  auto* result = Panel<CToolUpgradeInfo1>("Canvas/ToolResultWindow");
  // A marker text: no level comes before level 1, so the refresh has nothing to compare and must
  // leave the label alone.
  result->_ability1Before->SetText("was");
  result->RefreshToolUpgradeInfo();
  EXPECT_EQ(result->_ability1Before->text(), "was");

  auto* desc = Panel<CToolDesc2>("Canvas/ToolDescWindow");
  // ToolTemplateOf is given both references, so both are emptied to leave the panel without a
  // template.
  desc->_toolCard = {};
  desc->_bulletPrefab = {};
  desc->RefreshToolDesc();
  EXPECT_FALSE(desc->_toolAbility1->gameObject()->activeSelf());
  EXPECT_FALSE(desc->_toolAbility2->gameObject()->activeSelf());
  EXPECT_EQ(desc->_toolTitle->text(), " LV 1  " + desc->_toolInfo->_toolTitles.Get(CurrentLanguage()))
      << "title and text remain";
  EXPECT_FALSE(desc->_toolDesc->text().empty());

  // The statue's panel has no ability label at all, so its refresh must work with an empty handle
  // and still fill in the description.
  auto* statue = Panel<CToolDesc16>("Canvas/ToolDescWindow");
  statue->RefreshToolDesc();
  EXPECT_FALSE(statue->_toolAbility1.get());
  EXPECT_FALSE(statue->_toolDesc->text().empty());
}

// Every tool template that exists today gives every number its panels show,
// at every level: a template missing a table or a level fails here.
TEST_F(ToolPanels, EveryShippedToolTemplateFeedsItsPanelsAtEveryLevel) {
  Load();
  GameObject* descs = Find("Canvas/ToolDescWindow");
  int checked = 0;
  // Asks for the base class, so that the description panels of all tools on the window are
  // visited.
  for (CToolDesc* desc : descs->GetComponents<CToolDesc>()) {
    TemplateRef tool = ToolTemplateOf(desc->_bulletPrefab, desc->_toolCard);
    if (tool.empty()) continue;  // that tool is still to come
    ++checked;
    for (int level = 1; level <= CToolInfo::kTopLevel; ++level) {
      for (const ToolAbility& a : DescAbilities(desc->toolIndex))
        EXPECT_TRUE(AbilityText(tool, a, level)) << tool.path << " " << a.field << " level " << level;
      // The upgrade panels' numbers are checked here too, by tool index, against the same
      // template.
      for (const ToolAbility& a : UpgradeAbilities(desc->toolIndex))
        EXPECT_TRUE(AbilityText(tool, a, level)) << tool.path << " " << a.field << " level " << level;
    }
  }
  // Tools without a template are skipped above, so without this lower bound the test could pass
  // having checked nothing.
  EXPECT_GE(checked, 4) << "stone, ball, spike ball and statue at least";
}

}  // namespace
}  // namespace grumo::test
