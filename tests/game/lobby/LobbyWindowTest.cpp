/*
 * Checks that lobby windows open and close by name, first in the shipped "Lobby" scene and then in
 * the lobby built in code. The scene tests run a table of expected results through OpenWindow and
 * CloseWindow and compare the list of open windows, the sounds, the triggers and the messages. The
 * later tests add windows to a running lobby to check lookup by name, the back key and duplicate
 * names, and the last one validates bare components. Reading the sounds also empties their record,
 * so each check sees only what came after the previous one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioAutomation.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/lobby/CEscapeKey.h"
#include "game/lobby/CLobbyWindow.h"
#include "game/lobby/CMenuSelectManager.h"
#include "tests/game/lobby/LobbyTestSupport.h"
#include "tests/support/GameTest.h"

namespace grumo::test {
namespace {

using Names = std::vector<std::string>;

// Works like LobbyFixture::Triggered, but an object without an Animator gives false.
bool TriggerSet(GameObject* window, const std::string& trigger) {
  auto* a = window->GetComponent<Animator>();
  if (!a) return false;
  Value v = a->Type().FindField("parameters")->get(*a);
  if (auto* l = v.As<Value::List>())
    for (auto& e : *l)
      if (auto* s = e.As<std::string>(); s && *s == trigger + "=true") return true;
  return false;
}

// The shipped "Lobby" scene: every window name opens and closes as the lobby's
// window table says, through the window components the scene carries.
class ShippedLobbyWindows : public test::GameRuntimeTest {
 protected:
  ShippedLobbyWindows() {
    // A constructor cannot use the ASSERT macros, so a failed load is only recorded here and each
    // test begins by asserting menu.
    EXPECT_TRUE(e.LoadSceneNow("Lobby"));
    e.Tick(1.0f / 60);
    menu = CMenuSelectManager::Instance();
    // Drops the sounds of start-up, so the first case sees only its own.
    TakeSoundNames(e);
  }
  // Follows the same path as LobbyFixture::Window, repeated because this fixture does not derive
  // from LobbyFixture.
  GameObject* Field(const std::string& field) {
    Value v = menu->Type().FindField(field)->get(*menu);
    auto* ref = v.As<ObjectRefValue>();
    return ref ? dynamic_cast<GameObject*>(ObjectRegistry::Get(ref->id)) : nullptr;
  }
  CMenuSelectManager* menu = nullptr;
};

struct WindowCase {
  const char* name;
  const char* window;  // the controller's field of the window
  bool stacked;
  const char* openSound;  // "" for none
  // An empty trigger, here or for closing, skips the trigger check; it does not assert that none
  // was set.
  const char* openTrigger;
  Names messages;  // sent to the window on opening, in order
  const char* closeTrigger;
  bool hiddenOnClose;  // deactivated at once by CloseWindow
};

TEST_F(ShippedLobbyWindows, EachNameOpensAndClosesItsWindowAsTheTableSays) {
  ASSERT_TRUE(menu);
  const WindowCase cases[] = {
      {"trip", "_tripWindow", true, "buttonSound1", "Open", {"TripInfoRefresh"}, "Close", false},
      {"cook",
       "_cookWindow",
       true,
       "buttonSound1",
       "Open",
       {"RefreshSilhouetteSub", "RefreshCookInfo"},
       "Close",
       false},
      {"tool", "_toolWindow", true, "buttonSound1", "Open", {"RefreshToolInfo"}, "Close", false},
      {"story", "_storyWindow", true, "buttonSound1", "Open", {"RefreshStoryInfo"}, "Close", false},
      {"cookResult", "_cookResultWindow", true, "", "Open", {}, "Close", false},
      {"toolResult", "_toolResultWindow", true, "successSound", "Open", {"RefreshToolUpgradeInfo"}, "Close", false},
      {"levelUp", "_levelUpWindow", true, "successSound", "Open", {}, "Close", false},
      {"cookDesc", "_cookDescWindow", true, "buttonSound1", "Open", {}, "Close", false},
      {"toolDesc", "_toolDescWindow", true, "buttonSound1", "Open", {"RefreshToolDesc"}, "Close", false},
      {"storyDesc", "_storyDescWindow", true, "buttonSound1", "Open", {}, "Close", false},
      {"endingCaution", "_endingCautionWindow", true, "buttonSound1", "Open", {}, "Close", false},
      {"option", "_outgameOptionWindow", true, "buttonSound1", "Open", {}, "Close", false},
      {"adsReward", "_adsRewardWindow", false, "buttonSound1", "Open", {"RefreshAdsReward"}, "Close", false},
      {"appQuit", "_appQuitWindow", false, "failSound", "", {}, "", true},
      {"offlineCaution", "_offlineCautionWindow", false, "buttonSound1", "", {}, "", true},
      {"credit", "_creditWindow", false, "buttonSound1", "", {}, "", false},
      {"cookNotice", "_cookNotice", false, "", "", {}, "", false},
      {"toolNotice", "_toolNotice", false, "", "", {}, "", false},
      {"storyNotice", "_storyNotice", false, "", "", {}, "", false},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* w = Field(c.window);
    // A missing window ends the whole test, since the rest of the case would use the null pointer.
    ASSERT_TRUE(w);
    // Added per case, so it starts with nothing received.
    auto* probe = w->AddComponent<MessageProbe>();
    // The "before" entry shows what opening does to the list: a stacked window is appended after
    // it, while an unstacked one leaves it alone.
    menu->openWindowName = {"before"};
    // Set again for each case, because the "levelUp" case clears it.
    menu->levelUpShowReadyOn = true;
    menu->OpenWindow(c.name);
    EXPECT_TRUE(w->activeSelf());
    // Showing the level-up window, and only that, uses up the pending level-up.
    EXPECT_EQ(menu->levelUpShowReadyOn, std::string(c.name) != "levelUp");
    // For example "trip" gives {"before", "trip"}, while "credit" leaves {"before"}.
    EXPECT_EQ(menu->openWindowName, c.stacked ? (Names{"before", c.name}) : Names{"before"});
    EXPECT_EQ(TakeSoundNames(e), *c.openSound ? Names{c.openSound} : Names{});
    if (*c.openTrigger) {
      EXPECT_TRUE(TriggerSet(w, c.openTrigger));
    }
    EXPECT_EQ(probe->received, c.messages);

    menu->CloseWindow(c.name);
    // The same result holds for both kinds: a stacked name is taken out again, and an unstacked
    // one was never in.
    EXPECT_EQ(menu->openWindowName, Names{"before"});
    EXPECT_EQ(TakeSoundNames(e), Names{"buttonSound2"});
    if (*c.closeTrigger) {
      EXPECT_TRUE(TriggerSet(w, c.closeTrigger));
    }
    // Checked with no frame in between. "appQuit" and "offlineCaution" must already be hidden, and
    // the others must still be active.
    EXPECT_EQ(w->activeSelf(), !c.hiddenOnClose);
  }
}

TEST_F(ShippedLobbyWindows, EveryWindowOfTheSceneHasItsOwnName) {
  ASSERT_TRUE(menu);
  Names names;
  for (GameObject* o : e.Objects())
    for (CLobbyWindow* w : o->GetComponents<CLobbyWindow>()) names.push_back(w->_windowName);
  // Sorting brings equal names together, which adjacent_find needs because it compares neighbours
  // only.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // Equals the number of rows in the table above, so a window added to the scene needs a new row
  // there as well as a higher count here.
  EXPECT_EQ(names.size(), 19u);
}

// --- the registry, on the lobby built in code -----------------------------------------

class LobbyWindowTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();
  }
  // A window added to the running lobby: one object and its component.
  CLobbyWindow* AddWindow(const std::string& name, bool active) {
    GameObject* o = engine->CreateObject(name + "Window");
    o->MarkBuilding();
    // Hidden before any component is added, so the window never runs while active and must still
    // be found by its name.
    if (!active) o->SetActive(false);
    o->AddComponent<Animator>()->UseController(RecordingController());
    o->AddComponent<MessageProbe>();
    auto* w = o->AddComponent<CLobbyWindow>();
    // The name is set before the build finishes, because the tests look the window up by it
    // without running another frame.
    w->_windowName = name;
    // Two messages, so that their order can be checked; the probe records both.
    w->_openMessages = {"RefreshToolDesc", "NoticeCheck"};
    engine->FinishBuild(o);
    return w;
  }
};

TEST_F(LobbyWindowTest, AWindowAddedToTheSceneOpensAndClosesByItsNameAlone) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "built hidden");
    // The first window still exists in the second round, and a name already taken would be
    // ignored, so each round needs its own.
    std::string name = active ? "extraShown" : "extraHidden";
    CLobbyWindow* w = AddWindow(name, active);
    menu->OpenWindow(name);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->gameObject()->GetComponent<MessageProbe>()->received, (Names{"RefreshToolDesc", "NoticeCheck"}));
    EXPECT_EQ(menu->openWindowName, Names{name});
    // AddWindow sets no sounds, so this and the closing sound below are the component's defaults.
    EXPECT_EQ(Sounds(), Names{"buttonSound1"});
    menu->CloseWindow(name);
    EXPECT_TRUE(menu->openWindowName.empty());
    EXPECT_EQ(Sounds(), Names{"buttonSound2"});
  }
}

TEST_F(LobbyWindowTest, TheBackKeyUnwindsAddedWindowsLikeTheOthers) {
  AddWindow("extra", false);
  auto* escape = menu->gameObject()->AddComponent<CEscapeKey>();
  menu->OpenWindow("tool");
  menu->OpenWindow("extra");
  // Called directly, so neither the platform nor the key's wait plays a part. The list goes from
  // {"tool", "extra"} to {"tool"}.
  escape->EscapeKeyTouch();
  EXPECT_EQ(menu->openWindowName, Names{"tool"});
  // Looked up by name, because the controller has no field for an added window.
  EXPECT_TRUE(Triggered(menu->FindWindow("extra")->gameObject(), "Close"));
}

TEST_F(LobbyWindowTest, ASecondWindowOfATakenNameIsIgnored) {
  // The fixture's own trip window already holds this name.
  CLobbyWindow* second = AddWindow("trip", true);
  menu->OpenWindow("trip");
  EXPECT_EQ(menu->FindWindow("trip")->gameObject(), Window("_tripWindow"));
  // The second window's empty probe shows that opening reached the first one only.
  EXPECT_TRUE(second->gameObject()->GetComponent<MessageProbe>()->received.empty());
  // Once the first is gone, the name passes to the other.
  Destroy(Window("_tripWindow"));
  // The frame lets the destruction take effect before the name is looked up again.
  Frame();
  EXPECT_EQ(menu->FindWindow("trip"), second);
}

struct BadWindow {
  const char* name;
  const char* openSound;
  const char* closeSound;
  const char* problem;  // part of the content error
};

TEST_F(LobbyWindowTest, WindowContentWithoutANameOrWithAnUnknownSoundIsRejected) {
  const BadWindow cases[] = {
      {"", "buttonSound1", "buttonSound2", "_windowName is empty"},
      {"x", "click", "buttonSound2", "unknown sound \"click\""},
      {"x", "buttonSound1", "buttonSound3", "unknown sound \"buttonSound3\""},
      {"x", "", "", ""},
      {"x", "successSound", "failSound", ""},
  };
  for (const BadWindow& c : cases) {
    // A bare component without a game object is enough, so the check must work from the fields
    // alone.
    CLobbyWindow w;
    w._windowName = c.name;
    w._openSound = c.openSound;
    w._closeSound = c.closeSound;
    std::string problem = w.CheckContent();
    // Only a part of the message is compared. Valid content needs its own branch, because
    // searching for an empty text succeeds in any string and would prove nothing.
    if (*c.problem) {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    } else {
      EXPECT_EQ(problem, "");
    }
  }
}

}  // namespace
}  // namespace grumo::test
