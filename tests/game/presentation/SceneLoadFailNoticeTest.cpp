/*
 * Checks what the player gets when a scene is refused: the lobby stays, a notice explains it in
 * the current language, and a refused Play also returns the heart. Each test enters the lobby
 * first, then lowers the stored hearts and tries the load.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/Language.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

using namespace eng;

// The lobby with a save of three hearts, and a "Play" scene whose content the
// engine refuses (as a broken Play.json would be).
class SceneLoadFailNoticeTest : public test::GameRuntimeTest {
 protected:
  void StartInLobby(int language) {
    EXPECT_TRUE(e.LoadSceneNow("Lobby"));
    e.Tick(1.0f / 60);
    ChangeLanguage(e, language);
    // A returned text refuses the scene. The checker is set after the lobby has loaded and lets
    // other names through.
    e.SetSceneChecker([](Engine&, const std::string& name) { return name == "Play" ? "broken for the test" : ""; });
  }
  // Matches the root's name by its beginning only, so a suffix does no harm. Without a notice the
  // result is empty and the comparison fails.
  std::string NoticeText() {
    for (GameObject* root : e.Roots())
      if (root->name.rfind("SaveFailureNotice", 0) == 0)
        if (Transform* m = root->transform().Find("Window/Message"))
          if (Text* t = m->gameObject()->GetComponent<Text>()) return t->text();
    return "";
  }
};

TEST_F(SceneLoadFailNoticeTest, ARefusedStageGivesTheHeartBackAndSaysSoWhereThePlayerStays) {
  for (int language : {0, 1}) {
    StartInLobby(language);
    PlayerPrefs::SetInt(keys::kHeartCount, 2);  // the trip start has just paid its heart
    EXPECT_FALSE(e.LoadSceneNow("Play"));
    e.Tick(1.0f / 60);
    EXPECT_EQ(e.sceneName(), "Lobby");
    // The refund lifts the 2 left after paying back to 3.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::kHeartCount), 3) << language;
    EXPECT_EQ(NoticeText(), language == 0 ? "스테이지를 열지 못했어요. 하트는 돌려드렸어요."
                                          : "The stage could not be opened. Your heart was given back.");
  }
}

TEST_F(SceneLoadFailNoticeTest, ARefusedOtherSceneCostsNothingAndIsTold) {
  StartInLobby(1);
  // Takes the place of the checker set in StartInLobby, so Start is refused now.
  e.SetSceneChecker([](Engine&, const std::string& name) { return name == "Start" ? "broken for the test" : ""; });
  PlayerPrefs::SetInt(keys::kHeartCount, 2);
  EXPECT_FALSE(e.LoadSceneNow("Start"));
  e.Tick(1.0f / 60);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kHeartCount), 2);
  EXPECT_EQ(NoticeText(), "This screen could not be opened. Please try again later.");
}

}  // namespace
}  // namespace grumo
