#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/LayoutCheck.h"
#include "game/InstallGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
namespace {

using namespace eng;

// Every screen of the game, in both languages: no label leaves the picture it
// sits on or runs into another label there.
class WindowLayout : public test::GameRuntimeTest, public ::testing::WithParamInterface<int> {
 protected:
  // Runs the commands, then checks what is on screen.
  void Check(const std::string& what, const std::string& script) {
    SCOPED_TRACE(what);
    auto run = Script(script);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> faults;
    for (const LayoutFault& f : CheckTextLayout(e)) faults.push_back(f.Describe());
    EXPECT_EQ(faults, std::vector<std::string>{}) << what << " in language " << GetParam();
  }
  void Run(const std::string& script) {
    auto run = Script(script);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  // A lobby on the saved state of a player a few steps in, in the language of the test.
  std::string Lobby() const {
    return "pref set gdCountry " + std::to_string(GetParam()) +
           "\npref set gdTutorialMenu1 2\npref set gdCookMtrlOpen1 1\nload Lobby\nwait 0.6\n";
  }
};

TEST_P(WindowLayout, StartScreen) {
  Check("start, signing in", "pref set gdCountry " + std::to_string(GetParam()) + "\nload Start\nframes 1\n");
  Check("start, touch to start", "wait 0.8\n");
}

TEST_P(WindowLayout, LobbyAndEveryWindow) {
  Run("load Lobby\nframes 1\n");  // the first-run save
  Check("lobby", Lobby());
  for (const char* window :
       {"trip", "cook", "tool", "story", "option", "credit", "endingCaution", "appQuit", "offlineCaution", "levelUp",
        "cookResult", "toolResult", "cookDesc", "toolDesc", "storyDesc", "adsReward"})
    Check(window, Lobby() + "call CMenuSelectManager OpenWindow \"" + window + "\"\nwait 0.8\n");
  // The tool-box panel with each message of the second network's last video.
  for (const char* answer : {"fail", "skip", "finish"})
    Check(std::string("tool after a video: ") + answer,
          Lobby() + "call CMenuSelectManager OpenWindow \"tool\"\nwait 0.8\nads show " + answer +
              "\ncall SubAdsManager:CSubAdsManager OnShowAdsButtonClick\nwait 0.8\n");
  for (const char* page : {"TutorialMenu1", "TutorialMenu2", "TutorialMenu3", "TutorialMenu4", "HowToPlay", "ZoomHelp"})
    Check(page, Lobby() + "call CTutorialManager OpenTutorial @Canvas/Tutorials/" + page + "\nframes 2\n");
  Check("achievements", Lobby() +
                            "call CGameDataManager SaveToolOpen 16\ncall CMenuSelectManager AchievementShow\n"
                            "wait 0.5\n");
  // Saves further on, last since what they set stays for the checks after them.
  // The trip list scrolled to a locked chapter whose previous one is cleared (its unlock button lit).
  Check("trip, a chapter ready to unlock",
        "pref set gdOpenChapters 4\npref set rdChapterClearCount1 8\npref set rdChapterClearCount2 10\n"
        "pref set rdChapterClearCount3 10\npref set rdChapterClearCount4 12\n" +
            Lobby() +
            "call CMenuSelectManager OpenWindow \"trip\"\nwait 0.8\npress 360 1000\nframes 2\ndrag 360 600\n"
            "frames 2\nrelease 360 600\nwait 0.3\n");
  // A later save: every notice bubble up at once, then each list dragged down to its end.
  std::string later =
      "pref set gdTutorialMenu2 2\npref set gdTutorialMenu3 2\npref set gdTutorialMenu4 2\npref set gdTutorialMenu5 "
      "2\npref set gdOpenChapters 7\n"
      "pref set gdOpenCooks 5\npref set gdOpenTools 6\npref set gdSpannerCount 12\n";
  for (int i = 1; i <= 21; ++i)
    later +=
        "pref set gdCookMtrlOpen" + std::to_string(i) + " 1\npref set gdCookMtrlCount" + std::to_string(i) + " 3\n";
  for (int i = 1; i <= 6; ++i)
    later += "pref set rdChapterClearCount" + std::to_string(i) + " 12\npref set gdToolLevel" + std::to_string(i) +
             " 3\npref set gdToolPiece" + std::to_string(i) + " 2\n";
  for (int i = 1; i <= 4; ++i)
    later += "pref set gdCookSuccessCount" + std::to_string(i) + " 4\npref set gdStory" + std::to_string(i) + " 1\n";
  Check("a later lobby with its notices", later + Lobby());
  std::string toTheEnd;
  for (int k = 0; k < 4; ++k)
    toTheEnd += "press 360 1000\nframes 2\ndrag 360 500\nframes 2\nrelease 360 500\nwait 0.6\n";
  for (const char* window : {"trip", "cook", "tool", "story"})
    Check(std::string(window) + " of a later save, at its end",
          later + Lobby() + "call CMenuSelectManager OpenWindow \"" + window + "\"\nwait 0.8\n" + toTheEnd);
}

TEST_P(WindowLayout, StageScreens) {
  Run("load Lobby\nframes 1\n");
  std::string stage = "pref set gdCountry " + std::to_string(GetParam()) +
                      "\npref set Chapter 1\npref set rdChapterClearCount1 0\nload Play\n";
  Check("stage start with the throw help", stage + "wait 3.5\n");
  Check("zoom help", "pref set gdOpenTools 2\npref set gdTutorialMenu6 0\npref set rdChapterClearCount1 3\n" +
                         stage.substr(stage.find("load")) + "wait 3.5\n");
  Check("option window", stage + "wait 0.5\ntap Canvas/OptionButton\nframes 2\n");
  Check("clear window", stage + "wait 0.5\ncall CGameManager StageClear\nwait 1.5\n");
  Check("fail window", stage + "wait 0.5\ncall CGameManager StageFail\nwait 1.5\n");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLayout, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Korean" : "English"; });

}  // namespace
}  // namespace grumo
