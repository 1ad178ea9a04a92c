/*
 * Builds bare lobby panels in an engine of the test's own and checks which language their labels
 * show and when a language change reaches them. The gdCountry preference is the shared input: 0
 * picks the first text of a pair and 1 the second. A test sets it before making a panel, and the
 * first frame then puts the text into the label. The last test handles the credits, which close on
 * a pointer release.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/CAppDeleteWarning.h"
#include "game/lobby/CAppQuitWindow.h"
#include "game/lobby/CCredit.h"
#include "game/lobby/CEndingCaution.h"
#include "game/lobby/COfflineCautionWindow.h"
#include "game/presentation/Language.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

class NoticePanelTest : public test::GameTest {
 protected:
  void SetUp() override {}
  // Takes member pointers because each panel class has its own names for the text pair and the
  // label. Both fields are assigned between MarkBuilding and FinishBuild, so the panel has them
  // before its first frame.
  template <class P>
  P* Panel(LocText P::*texts, Handle<Text> P::*label) {
    GameObject* o = e.CreateObject("Panel");
    o->MarkBuilding();
    auto* p = o->AddComponent<P>();
    // The doubled backslash puts two characters, a backslash and an n, into the text, so the
    // panels have an escape to turn into a line break.
    p->*texts = {{"첫 줄\\n둘째 줄", "first\\nsecond"}};
    GameObject* l = e.CreateObject("Label", o);
    l->AddComponent<RectTransform>();
    p->*label = Handle<Text>(l->AddComponent<Text>());
    e.FinishBuild(o);
    return p;
  }
  void Frame() { e.Tick(1.0f / 60); }
  Engine e;
};

TEST_F(NoticePanelTest, EachPanelShowsItsLanguageWithLineBreaksAndSwitchesOnRefresh) {
  PlayerPrefs::SetInt("gdCountry", 0);
  auto* offline = Panel(&COfflineCautionWindow::_offlineCautionDescs, &COfflineCautionWindow::_offlineCautionText);
  auto* quit = Panel(&CAppQuitWindow::_appQuitDescs, &CAppQuitWindow::_appQuitText);
  auto* ending = Panel(&CEndingCaution::_cautionStrings, &CEndingCaution::_cautionText);
  Frame();
  EXPECT_EQ(offline->_offlineCautionText->text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(quit->_appQuitText->text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(ending->_cautionText->text(), "첫 줄\n둘째 줄");
  // Writing the preference directly does not go through ChangeLanguage, so each panel's refresh is
  // called by hand below.
  PlayerPrefs::SetInt("gdCountry", 1);
  offline->OfflineCautionTextRefresh();
  quit->AppQuitTextRefresh();
  ending->EndingCautionTextRefresh();
  EXPECT_EQ(offline->_offlineCautionText->text(), "first\nsecond");
  EXPECT_EQ(quit->_appQuitText->text(), "first\nsecond");
  EXPECT_EQ(ending->_cautionText->text(), "first\nsecond");
  EXPECT_EQ(quit->countryNum, 1);
  // Both entries now hold the line break itself.
  EXPECT_EQ(quit->_appQuitDescs.texts[0], "첫 줄\n둘째 줄");
  EXPECT_EQ(quit->_appQuitDescs.texts[1], "first\nsecond");
}

TEST_F(NoticePanelTest, TheDeleteWarningKeepsTheLanguageItStartedWith) {
  PlayerPrefs::SetInt("gdCountry", 1);
  auto* warning = Panel(&CAppDeleteWarning::_appDeleteWarningDescs, &CAppDeleteWarning::_appDeleteWarningText);
  Frame();
  // The warning gets one more frame after the change and must still show entry 1, the language it
  // started with.
  PlayerPrefs::SetInt("gdCountry", 0);
  Frame();
  EXPECT_EQ(warning->_appDeleteWarningText->text(), "first\nsecond");
}

TEST_F(NoticePanelTest, ALanguageChangeRedrawsTheNoticePanelsButNotTheDeleteWarning) {
  PlayerPrefs::SetInt("gdCountry", 0);
  auto* quit = Panel(&CAppQuitWindow::_appQuitDescs, &CAppQuitWindow::_appQuitText);
  auto* ending = Panel(&CEndingCaution::_cautionStrings, &CEndingCaution::_cautionText);
  auto* offline = Panel(&COfflineCautionWindow::_offlineCautionDescs, &COfflineCautionWindow::_offlineCautionText);
  auto* warning = Panel(&CAppDeleteWarning::_appDeleteWarningDescs, &CAppDeleteWarning::_appDeleteWarningText);
  Frame();
  quit->gameObject()->SetActive(false);  // a closed window follows too
  ChangeLanguage(e, 1);
  EXPECT_EQ(quit->_appQuitText->text(), "first\nsecond");
  EXPECT_EQ(ending->_cautionText->text(), "first\nsecond");
  EXPECT_EQ(offline->_offlineCautionText->text(), "first\nsecond");
  EXPECT_EQ(warning->_appDeleteWarningText->text(), "첫 줄\n둘째 줄") << "the delete warning waits for the next visit";
  // Switching back shows that entry 0 is still intact after its escapes were converted and the
  // other language was drawn.
  ChangeLanguage(e, 0);
  EXPECT_EQ(quit->_appQuitText->text(), "첫 줄\n둘째 줄");
}

TEST_F(NoticePanelTest, TheCreditsCloseWhenATouchIsReleased) {
  GameObject* o = e.CreateObject("Credit");
  auto* credit = o->AddComponent<CCredit>();
  // The handlers are called directly with default event data, so no frame or pointer input is
  // needed. The press must leave the object active; the release switches off the object that
  // carries CCredit.
  credit->OnPointerDown({});
  EXPECT_TRUE(o->activeSelf());
  credit->OnPointerUp({});
  EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace grumo
