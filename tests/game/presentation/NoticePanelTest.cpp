/*
 * Checks the notice panels that write a text in the player's language into a label, and the
 * credits, which close on touch. Panel builds one of them with the same two texts, a frame starts
 * it, and the test then switches the language, either by storing gdCountry and calling the panel's
 * own refresh or through ChangeLanguage. The delete warning is the exception: it keeps the
 * language it started with.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/CAppDeleteWarning.h"
#include "game/presentation/CAppQuitWindow.h"
#include "game/presentation/CCredit.h"
#include "game/presentation/CEndingCaution.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/COfflineCautionWindow.h"
#include "game/presentation/Language.h"

namespace grumo {
namespace {

class NoticePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    PlayerPrefs::ResetMemoryStore();
  }
  // Works for different panel types by taking pointers to the members that hold the texts and the
  // label. Both are filled between MarkBuilding and FinishBuild, so the panel is complete when its
  // build ends. The texts hold a backslash and an n as two characters, which the panel must turn
  // into a line break.
  template <class P>
  P* Panel(LocText P::*texts, Handle<Text> P::*label) {
    GameObject* o = e.CreateObject("Panel");
    o->MarkBuilding();
    auto* p = o->AddComponent<P>();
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
  // Stored before the frame below, in which the panels start and draw their first text.
  PlayerPrefs::SetInt("gdCountry", 0);
  auto* offline = Panel(&COfflineCautionWindow::_offlineCautionDescs, &COfflineCautionWindow::_offlineCautionText);
  auto* quit = Panel(&CAppQuitWindow::_appQuitDescs, &CAppQuitWindow::_appQuitText);
  auto* ending = Panel(&CEndingCaution::_cautionStrings, &CEndingCaution::_cautionText);
  Frame();
  EXPECT_EQ(offline->_offlineCautionText->text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(quit->_appQuitText->text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(ending->_cautionText->text(), "첫 줄\n둘째 줄");
  // Only the stored value changes here and no message is sent, so the new texts come from the
  // three refresh calls.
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
  PlayerPrefs::SetInt("gdCountry", 0);
  // One more frame gives the warning the chance to redraw, which it must not take.
  Frame();
  EXPECT_EQ(warning->_appDeleteWarningText->text(), "first\nsecond");
}

// Answers the language change like any localised component of the game.
class LanguageListener : public Component {
  ENG_COMPONENT(LanguageListener)
 public:
  std::vector<int> seen;
  void Changed() { seen.push_back(CurrentLanguage()); }

 private:
  // Binds the language message to Changed, so seen gets one entry for each message and shows both
  // the number of calls and the language in force.
  static void Reflect(TypeBuilder<LanguageListener>& t) { t.op(kLanguageChanged, &LanguageListener::Changed); }
};
ENG_REGISTER(LanguageListener)

TEST_F(NoticePanelTest, ALanguageChangeRedrawsEveryCaptionPanelAndListenerAtOnce) {
  PlayerPrefs::SetInt("gdCountry", 0);
  // The texts are set before FinishBuild, as in Panel. A hidden caption is switched off only after
  // its build, so it has not been through a frame unless the test runs one.
  auto caption = [&](const char* name, bool active) {
    GameObject* o = e.CreateObject(name);
    o->MarkBuilding();
    o->AddComponent<RectTransform>();
    auto* text = o->AddComponent<Text>();
    o->AddComponent<CLocalizedText>()->_texts = {{"여행", "Trips"}};
    e.FinishBuild(o);
    if (!active) o->SetActive(false);
    return text;
  };
  Text* shown = caption("Shown", true);
  Text* hiddenAfterStart = caption("HiddenAfterStart", true);
  auto* quit = Panel(&CAppQuitWindow::_appQuitDescs, &CAppQuitWindow::_appQuitText);
  auto* ending = Panel(&CEndingCaution::_cautionStrings, &CEndingCaution::_cautionText);
  auto* offline = Panel(&COfflineCautionWindow::_offlineCautionDescs, &COfflineCautionWindow::_offlineCautionText);
  auto* warning = Panel(&CAppDeleteWarning::_appDeleteWarningDescs, &CAppDeleteWarning::_appDeleteWarningText);
  auto* listener = e.CreateObject("Listener")->AddComponent<LanguageListener>();
  Frame();
  hiddenAfterStart->gameObject()->SetActive(false);
  // Built after the frame and hidden at once, so it has not started when the language changes. It
  // must read the new language by itself when it is switched on below.
  Text* neverStarted = caption("NeverStarted", false);
  EXPECT_EQ(shown->text(), "여행");

  ChangeLanguage(e, 1);  // no frame in between
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("gdCountry"), 1);
  EXPECT_EQ(shown->text(), "Trips");
  EXPECT_EQ(hiddenAfterStart->text(), "Trips") << "a closed window is right when it opens again";
  EXPECT_EQ(quit->_appQuitText->text(), "first\nsecond");
  EXPECT_EQ(ending->_cautionText->text(), "first\nsecond");
  EXPECT_EQ(offline->_offlineCautionText->text(), "first\nsecond");
  EXPECT_EQ(warning->_appDeleteWarningText->text(), "첫 줄\n둘째 줄") << "the delete warning waits for the next visit";
  // One entry means that the listener was told once, not once per caption or panel.
  EXPECT_EQ(listener->seen, std::vector<int>{1});
  neverStarted->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(neverStarted->text(), "Trips");

  ChangeLanguage(e, 0);
  EXPECT_EQ(shown->text(), "여행");
  EXPECT_EQ(quit->_appQuitText->text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(listener->seen, (std::vector<int>{1, 0}));
}

TEST_F(NoticePanelTest, TheCreditsCloseWhenATouchIsReleased) {
  GameObject* o = e.CreateObject("Credit");
  auto* credit = o->AddComponent<CCredit>();
  // The handlers are called directly with empty event data. Pressing must leave the credits open;
  // only the release closes them.
  credit->OnPointerDown({});
  EXPECT_TRUE(o->activeSelf());
  credit->OnPointerUp({});
  EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace grumo
