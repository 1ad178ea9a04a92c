/*
 * Runs scripts against the real scene content and checks the printed lines, the log and the live
 * engine objects. Run leaves a script's text in out and err, where the next Run replaces it, so a
 * test has to read them before running more. The engine keeps its state between runs, which lets
 * the bad-file test take a pointer and an object count after one script and compare them after a
 * direct call to PlayStageFile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/app/Runtime.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/InstallGame.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/StageAutomation.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
namespace {

// The shipped "Play" scene driven through the automation commands, in process.
class PlayScene : public test::GameRuntimeTest {
 protected:
  int Run(const std::string& script) {
    auto run = Script(script);
    out = run.out;
    err = run.err;
    return run.status;
  }
  // A log line counts as soon as it contains the word "cannot", so a new message with that word
  // fails the load test whatever it reports.
  std::vector<std::string> ContentErrors() const {
    std::vector<std::string> bad;
    for (const auto& l : Log::History())
      if (l.find("Content error") != std::string::npos || l.find("cannot") != std::string::npos) bad.push_back(l);
    return bad;
  }
  std::string out, err;
};

TEST_F(PlayScene, LoadsCleanlyWithEverySoundSourceNamedAfterItsFieldWithAClip) {
  ASSERT_EQ(Run("pref set Chapter 1\nload Play\nframes 1\n"), 0) << err;
  EXPECT_EQ(ContentErrors(), std::vector<std::string>{});
  CGameSoundManager* sm = CGameSoundManager::Instance();
  ASSERT_TRUE(sm);
  int sources = 0;
  // Goes through the reflected fields, so a sound added to the manager is checked without changing
  // the loop. Each reference is resolved by its id, and the object that holds the source must bear
  // the field's name.
  for (const FieldInfo& f : CGameSoundManager::StaticType().fields) {
    if (f.name == "soundOnOff" || f.name == "_instance") continue;
    Value value = f.get(*sm);
    auto ref = value.As<ObjectRefValue>();
    ASSERT_TRUE(ref) << f.name;
    auto* src = dynamic_cast<AudioSource*>(ObjectRegistry::Get(ref->id));
    ASSERT_TRUE(src) << f.name;
    EXPECT_EQ(src->gameObject()->name, f.name);
    EXPECT_FALSE(src->clip().empty()) << f.name;
    ++sources;
  }
  // The fixed count proves that the loop did visit the sources. It has to change with each sound
  // field added or removed; the two skipped fields are not part of it.
  EXPECT_EQ(sources, 32);
  ASSERT_NE(e.FindWithTag("DropItemCollector"), nullptr);
  EXPECT_EQ(e.FindWithTag("DropItemCollector")->name, "DropItemCollector");
}

TEST_F(PlayScene, StageLineAndAThrowThroughTheTouchArea) {
  ASSERT_EQ(Run("pref set Chapter 1\nload Play\nframes 1\nstage\n"
                "aim 2\nframes 2\nget CInputShot _shotDir\nstage\nrelease\nframes 1\nstage\n"),
            0)
      << err;
  std::istringstream lines(out);
  std::string first, aimed, dir, held, thrown;
  // Only stage and get print a line here, so the output is stage, get, stage, stage. Another
  // printing command in the script would shift these reads.
  std::getline(lines, first);
  std::getline(lines, dir);
  std::getline(lines, held);
  std::getline(lines, thrown);
  EXPECT_EQ(first.rfind("stage chapter=1 text=\"1-1\" throws=3 enemies=", 0), 0u) << first;
  EXPECT_NE(first.find(" loaded=1 cards=0 bullet=0 state=loaded"), std::string::npos) << first;
  EXPECT_EQ(dir, "get CInputShot._shotDir = (0.444444,0.895806)");  // (2, sqrt(4.5^2 - 2^2)) / 4.5
  // Aiming leaves the tool loaded. The release then takes the throws from 3 to 2, empties the
  // loaded slot (1 to 0) and puts one bullet in flight.
  EXPECT_NE(held.find("state=loaded"), std::string::npos) << held;
  EXPECT_NE(thrown.find("throws=2"), std::string::npos) << thrown;
  EXPECT_NE(thrown.find("loaded=0 cards=0 bullet=1 state=flight"), std::string::npos) << thrown;
}

// A fresh stage starts with tool 1 loaded, so the touch area is switched off by hand to reach the
// state in which aim must refuse. The refusal is a script status of 1 with its reason in err.
TEST_F(PlayScene, AimNeedsALoadedTool) {
  ASSERT_EQ(Run("pref set Chapter 1\nload Play\nframes 1\nset CGameManager stageCleared true\n"
                "call CGameManager ShotTouchAreaOff\naim 1\n"),
            1);
  EXPECT_NE(err.find("no tool is loaded"), std::string::npos) << err;
}

// A stage file that cannot be used changes nothing: the running stage, its
// controller and its objects stay as they were, and no test play waits for
// the next load.
TEST_F(PlayScene, PlayOfABadFileLeavesTheRunningStageAsItWas) {
  ASSERT_EQ(Run("pref set Chapter 1\nload Play\nframes 1\n"), 0) << err;
  CGameManager* gm = CGameManager::InstanceOrNull();
  ASSERT_TRUE(gm);
  size_t objects = e.Objects().size();
  // The process id keeps test runs going on at the same time from sharing the file.
  auto file = std::filesystem::temp_directory_path() / ("grumo-bad-stage-" + std::to_string(::getpid()) + ".json");
  // The first child is valid and the mistake sits in the second (index 1 in the error path).
  // Building children while still reading the file would leave the first one behind, which the
  // object count below would show.
  std::ofstream(file) << R"({"name": "Bad", "children": [{"template": "templates/World/Grumo_1"},
      {"template": "templates/World/Grumo_1", "components": [{"type": "CUnitHp", "_maxHp": "lots"}]}]})";
  std::string error = PlayStageFile(e, file.string(), 16, 1, 10);
  std::filesystem::remove(file);
  EXPECT_NE(error.find(file.string() + ": /children/1/components/0/_maxHp: expected an int"), std::string::npos)
      << error;
  // A scene load is carried out later than it is requested, so a tick gives one requested by
  // mistake the chance to happen before the comparisons.
  e.Tick(1.0f / 60);
  EXPECT_EQ(CGameManager::InstanceOrNull(), gm);
  EXPECT_EQ(e.sceneName(), "Play");
  EXPECT_EQ(e.Objects().size(), objects) << "nothing of the file was built";
  EXPECT_FALSE(gm->_testMode);
  // The next load of the scene plays the chapter, not a leftover test play.
  ASSERT_EQ(Run("load Play\nframes 1\n"), 0) << err;
  ASSERT_TRUE(CGameManager::InstanceOrNull());
  EXPECT_FALSE(CGameManager::InstanceOrNull()->_testMode);
}

}  // namespace
}  // namespace grumo
