#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation/ScriptDriver.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "tests/support/ScriptCapture.h"

namespace grumo::test {

// Puts back every piece of process-wide state a game test may change: a quiet
// log with no history, the memory preference store, empty template, animator
// and sound caches, the shipped assets, the system clock, the device's
// language and platform, and the local game services.
void ResetGameState();

// Base of the in-process game tests: each starts from ResetGameState and
// leaves through it, so no test sees what another left behind.
class GameTest : public ::testing::Test {
 protected:
  GameTest() { ResetGameState(); }
  ~GameTest() override { ResetGameState(); }
};

// A game test whose engine runs the whole game as the application sets it up
// (eng::InstallRuntime, then InstallGame), driven in process by scripts.
class GameRuntimeTest : public GameTest, public eng::AutomationHost {
 protected:
  GameRuntimeTest();
  eng::Engine& engine() override { return e; }
  void RunFrame() override { e.Tick(1.0f / 60); }
  // Runs the script's commands with what they print captured.
  eng::test::ScriptRun Script(const std::string& script) { return eng::test::RunCaptured(*this, script); }

  eng::Engine e;
};

// Every shipped stage file, in name order (a directory's own order is the file
// system's, and a stage may hang on the random draws of the ones before it).
std::vector<std::filesystem::path> ShippedStageFiles();

// A template made from JSON text of one object tree; it is not on disk (its
// file is "inline/NAME.json") and is not checked until it is built.
eng::TemplateRef InlineTemplate(const std::string& name, const std::string& json);

// Builds scene JSON text ({"objects": [...]}) into the engine as a scene file
// loads: references resolved, Awake run, Start before the next frame. A
// content error fails the test and builds nothing.
std::vector<eng::GameObject*> BuildScene(eng::Engine& engine, const std::string& json);

}  // namespace grumo::test
