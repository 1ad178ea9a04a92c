#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/app/Runtime.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/InstallGame.h"
#include "game/stage/CCameraZoom.h"
#include "game/stage/CCardManager.h"
#include "game/stage/StageAutomation.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
namespace {

// The shipped "Play" scene with two open tools, driven in process through the
// automation commands, as a player would: read the hand, pick, aim, throw.
class CardsInPlay : public test::GameRuntimeTest {
 protected:
  // Runs the commands; returns their output lines.
  std::vector<std::string> Run(const std::string& script) {
    auto run = Script(script);
    EXPECT_EQ(run.status, 0) << script << "\n" << run.err;
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    return lines;
  }
  // Stage 1-3 with two open tools. The first load writes the first-run save,
  // which the second plays with these settings.
  void Start() {
    Run("load Play\npref set gdOpenTools 2\npref set gdTutorialMenu6 2\npref set Chapter 1\n"
        "pref set rdChapterClearCount1 2\nload Play\n");
  }
  // "camera size=S pos=(x,y)" as {S, x, y}.
  static std::array<float, 3> CameraOf(const std::string& line) {
    std::smatch m;
    if (!std::regex_match(line, m, std::regex("camera size=(\\S+) pos=\\((\\S+),(\\S+)\\)"))) return {NAN, NAN, NAN};
    return {std::stof(m[1]), std::stof(m[2]), std::stof(m[3])};
  }
};

// Every turn deals both open tools, and the tool of the card picked is the one
// loaded and thrown.
TEST_F(CardsInPlay, TwoOpenToolsDealBothEveryTurnAndThePickedToolIsThrown) {
  Start();
  const std::map<int, std::string> toolObject{{1, "Stone"}, {2, "Ball"}};
  for (int turn = 0; turn < 3; ++turn) {
    std::vector<std::string> hand = Run("cards\n");
    ASSERT_EQ(hand.size(), 3u) << "turn " << turn;
    EXPECT_EQ(hand[2], "cards 2");
    std::smatch m;
    std::map<int, int> toolOfCard;
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(std::regex_match(hand[static_cast<size_t>(i)], m, std::regex("card (\\d) tool=(\\d+)"))) << hand[i];
      toolOfCard[std::stoi(m[1])] = std::stoi(m[2]);
    }
    EXPECT_EQ((std::set<int>{toolOfCard[1], toolOfCard[2]}), (std::set<int>{1, 2})) << "turn " << turn;
    int picked = turn % 2 + 1;
    std::vector<std::string> after = Run("pick " + std::to_string(picked) +
                                         "\nstage\nthrow 0\nframes 1\n"
                                         "get CGameManager savedBullet\ncall CGameManager TurnEnd\nframes 1\n");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0].find(" loaded=" + std::to_string(toolOfCard[picked]) + " cards=0 "), std::string::npos)
        << after[0];
    EXPECT_EQ(after[1], "get CGameManager.savedBullet = " + toolObject.at(toolOfCard[picked]));
  }
  // No throws left: no more hands.
  EXPECT_EQ(Run("cards\n"), std::vector<std::string>{"cards 0"});
}

// The `camera` command reads the stage camera, which widens while aiming
// with the ground kept at the bottom, and settles back at rest afterwards.
TEST_F(CardsInPlay, CameraLineFollowsAimAndRest) {
  Start();
  Run("pick 1\n");
  ASSERT_TRUE(Camera::main());
  EXPECT_TRUE(Camera::main()->gameObject()->GetComponent<CCameraZoom>());
  std::vector<std::string> lines =
      Run("camera\naim 1\nframes 6\ncamera\nwait 4\ncamera\nrelease\nframes 1\n"
          "call CGameManager TurnEnd\nwait 8\ncamera\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "camera size=5 pos=(0,0)");
  auto [size, x, y] = CameraOf(lines[1]);
  EXPECT_GT(size, 5.5f) << lines[1];
  EXPECT_LT(size, 9) << lines[1];
  EXPECT_EQ(x, 0) << lines[1];
  EXPECT_NEAR(y, size - 5, 1e-4) << "the ground left the view: " << lines[1];
  auto [wide, wx, wy] = CameraOf(lines[2]);
  EXPECT_NEAR(wide, 10, 1e-3) << lines[2];
  EXPECT_EQ(wx, 0) << lines[2];
  EXPECT_NEAR(wy, 5, 1e-3) << lines[2];
  EXPECT_EQ(lines[3], "camera size=5 pos=(0,0)");
}

}  // namespace
}  // namespace grumo
