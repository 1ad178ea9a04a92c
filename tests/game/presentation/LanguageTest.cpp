/*
 * Checks that a language change reaches captions and listeners within the call itself, hidden ones
 * included, as long as they have started. Captions are built from scene JSON with a Korean and an
 * English text, and the stored gdCountry picks between them: 0 is the first, 1 the second. Storing
 * a new value alone redraws nothing; the change has to be sent.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

// Answers the language change like any localised component of the game.
class LanguageListener : public Component {
  ENG_COMPONENT(LanguageListener)
 public:
  std::vector<int> seen;
  void Changed() { seen.push_back(CurrentLanguage()); }

 private:
  // Ties the language message to Changed. The listener notes the language at the moment it is
  // told, so a message sent before the switch would record the old number.
  static void Reflect(TypeBuilder<LanguageListener>& t) { t.op(kLanguageChanged, &LanguageListener::Changed); }
};
ENG_REGISTER(LanguageListener)

class LanguageTest : public test::GameTest {
 protected:
  void SetUp() override { PlayerPrefs::SetInt("gdCountry", 0); }
  // A fixed caption; `active` false builds it hidden, so it never wakes.
  Text* Caption(const std::string& name, bool active) {
    // After JSON parsing the doubled backslash leaves a backslash and the letter n, two
    // characters. The caption has to turn them into a real line break, which the tests expect in
    // the shown text.
    auto built = test::BuildScene(
        e, R"({"objects": [{"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [
        {"type": "RectTransform"}, {"type": "Text"}, {"type": "CLocalizedText", "_texts": ["여행\\n떠나기", "Trips"]}]}]})");
    return built.empty() ? nullptr : built[0]->GetComponent<Text>();
  }
  void Frame() { e.Tick(1.0f / 60); }
  Engine e;
};

TEST_F(LanguageTest, ALanguageChangeRedrawsEveryCaptionAndListenerAtOnce) {
  Text* shown = Caption("Shown", true);
  Text* closedLater = Caption("ClosedLater", true);
  Text* neverShown = Caption("NeverShown", false);
  GameObject* hiddenListener = e.CreateObject("HiddenListener");
  LanguageListener* listeners[] = {e.CreateObject("Listener")->AddComponent<LanguageListener>(),
                                   hiddenListener->AddComponent<LanguageListener>()};
  // This frame starts the components. The two objects are hidden only afterwards, so they have
  // started and must still follow the change.
  Frame();
  closedLater->gameObject()->SetActive(false);
  hiddenListener->SetActive(false);
  EXPECT_EQ(shown->text(), "여행\n떠나기");

  ChangeLanguage(e, 1);  // no frame in between
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("gdCountry"), 1);
  EXPECT_EQ(shown->text(), "Trips");
  EXPECT_EQ(closedLater->text(), "Trips") << "a closed window is right when it opens again";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(listeners[i]->seen, std::vector<int>{1}) << i;
  // One that never woke reads the language when it starts.
  neverShown->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(neverShown->text(), "Trips");

  ChangeLanguage(e, 0);
  EXPECT_EQ(shown->text(), "여행\n떠나기");
  EXPECT_EQ(neverShown->text(), "여행\n떠나기");
  EXPECT_EQ(listeners[0]->seen, (std::vector<int>{1, 0}));
}

TEST_F(LanguageTest, CaptionsDoNotFollowAStoredValueWithoutTheChange) {
  Text* shown = Caption("Shown", true);
  Frame();
  PlayerPrefs::SetInt("gdCountry", 1);
  Frame();
  EXPECT_EQ(shown->text(), "여행\n떠나기");
  // Sends the message without storing anything; the caption picks up the 1 written above.
  SendLanguageChanged(e);
  EXPECT_EQ(shown->text(), "Trips");
}

}  // namespace
}  // namespace grumo
