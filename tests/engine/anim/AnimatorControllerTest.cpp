/*
 * Checks how animator controllers are read: a good fixture file, a table of faulty JSON texts, and
 * files that are broken or absent. The first two tests call AnimatorController directly and look
 * at the returned pointer and the error text. The last one goes through Animator components in a
 * running engine and reads the log instead. It changes process-wide settings, so it puts them back
 * itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BuildPaths.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestProbe.h"

namespace eng {
namespace {

TEST(AnimatorControllerTest, FixtureLoadsWithItsStatesParametersAndClips) {
  std::string error;
  // The path is built from the fixture folder directly, so this test doesn't depend on the asset
  // root.
  auto c = AnimatorController::LoadFile(std::filesystem::path(GRUMO_TEST_FIXTURES) / "animators/Thrower.json",
                                        "Thrower", error);
  // This has to be an ASSERT, because the lines below dereference the controller.
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->states[static_cast<size_t>(c->defaultState)].name, "Idle");
  // Lookups return an index, negative when the name is unknown; cast to size_t, a negative one
  // would index far outside the vector.
  ASSERT_GE(c->FindParameter("SeeDirect"), 0);
  EXPECT_EQ(c->parameters[static_cast<size_t>(c->FindParameter("SeeDirect"))].type, AnimatorParamType::Float);
  EXPECT_EQ(c->parameters[static_cast<size_t>(c->FindParameter("isPressed"))].type, AnimatorParamType::Bool);
  // Two states share the throw clip rather than copying it.
  EXPECT_EQ(c->states[static_cast<size_t>(c->FindState("ThrowLeft"))].clip,
            c->states[static_cast<size_t>(c->FindState("ThrowRight"))].clip);
  // Any-state transitions are tried before the current state's own.
  EXPECT_LT(c->transitions.front().from, 0);
}

TEST(AnimatorControllerTest, ContentFaultsNameTheFileThePlaceAndTheProblem) {
  // `want` is only a part of the message, so a row can pin the place, the wording or both. Rows
  // with a single state leave out "defaultState" and still reach the fault they are about; the row
  // with two states shows when it is required.
  struct Case {
    const char* json;
    const char* want;
  } cases[] = {
      {R"({"states": {}})", "/states: a controller needs at least one state"},
      {R"({"states": {"A": {}, "B": {}}})", "missing \"defaultState\""},
      {R"({"defaultState": "C", "states": {"A": {}, "B": {}}})", "/defaultState: unknown state 'C'"},
      {R"({"parameters": {"x": "flaot"}, "states": {"A": {}}})", "/parameters/x: unknown parameter type 'flaot'"},
      {R"({"states": {"A": {"clip": "nope"}}})", "/states/A: unknown clip 'nope'"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]})",
       "/transitions/0: unknown state 'Z'"},
      {R"({"parameters": {"p": "bool"}, "states": {"A": {}},
           "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "p", "gt": 1}]}]})",
       "/transitions/0/conditions/0: 'p' is a bool: compare it with \"eq\""},
      {R"({"parameters": {"f": "float"}, "states": {"A": {}},
           "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "f", "eq": 1}]}]})",
       "'f' is a float: compare it with \"gt\" or \"lt\""},
      {R"({"parameters": {"n": "int"}, "states": {"A": {}},
           "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "n", "gt": 0.5}]}]})",
       "'n' is an int: compare it with a whole number"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "q"}]}]})",
       "unknown parameter 'q'"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}]})", "needs conditions or an exitTime"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "exittime": 1}]})", "unknown key 'exittime'"},
      {R"({"states": {"A": {"clip": {"curves": [{"component": "Imaeg", "field": "alpha", "keys": [[0, 1]]}]}}}})",
       "/states/A/clip/curves/0: unknown component 'Imaeg'"},
      {R"({"states": {"A": {"clip": {"curves": [{"component": "AnimTestProbe", "field": "alpa", "keys": [[0, 1]]}]}}}})",
       "component AnimTestProbe has no field 'alpa'"},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "scale", "keys": [[0.5, 1], [0.2, 2]]}]}}}})",
       "/curves/0/keys/1: key times must increase"},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "rotation", "keys": [[0, 1], [1, "x"]]}]}}}})",
       "same kind of value as the first"},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "active", "keys": [[0, 1]]}]}}}})",
       "keys of 'active' must hold true or false"},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "sise", "keys": [[0, 1]]}]}}}})",
       "unknown property 'sise'"},
      {R"({"states": {"A": {"clip": {"loop": true}}}})", "a looping clip needs a length above 0"},
      {R"({"states": {"A": {"clip": {"length": 0.5, "events": [{"time": 1, "call": "Mark"}]}}}})",
       "lies after the clip's length"},
      {R"({"states": {"A": {"clip": {"events": [{"time": 0, "call": "NoSuchOperation"}]}}}})",
       "no component has an operation 'NoSuchOperation'"},
  };
  for (const Case& k : cases) {
    std::string error;
    // The path is only a label here: the JSON comes from the row, and the label must come back at
    // the front of the error.
    auto c = AnimatorController::Parse(nlohmann::json::parse(k.json), "Bad", "animators/Bad.json", error);
    EXPECT_FALSE(c) << k.json;
    // rfind with position 0 can match only at the start, so this is a prefix test: the message
    // must open with the file, then a JSON path such as "/states/A".
    EXPECT_EQ(error.rfind("animators/Bad.json: /", 0), 0u) << error;
    EXPECT_NE(error.find(k.want), std::string::npos) << "got: " << error << "\nwanted: " << k.want;
  }
}

TEST(AnimatorControllerTest, BrokenFileIsLoggedOnceByTheAnimatorUsingIt) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  auto root = std::filesystem::temp_directory_path() / ("grumo-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "animators");
  // The text stops after a comma, so it is not valid JSON. The temporary stream is closed at the
  // end of the statement, so the file is complete before it is read.
  std::ofstream(root / "animators/Broken.json") << "{\"states\": {\"A\": {}}, ";
  auto saved = Assets::Root();
  Assets::SetRoot(root);
  AnimatorController::ClearCache();
  Log::SetEcho(false);
  // Lines logged earlier are thrown away, since the count below must cover this test alone.
  Log::Drain();
  {
    // The inner scope destroys the engine and its animators before the log is drained and the root
    // is put back.
    Engine engine;
    auto* a = engine.CreateObject("Win")->AddComponent<Animator>();
    a->SetController("Broken");
    auto* b = engine.CreateObject("Win2")->AddComponent<Animator>();
    b->SetController("Missing");
    // Several frames give each animator the chance to report its fault again; the expected count
    // of two shows that it doesn't.
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
    EXPECT_EQ(a->controller(), nullptr);
    EXPECT_EQ(a->currentState(), "");
  }
  // Everything is restored before the first ASSERT, because a failing ASSERT returns from the test
  // and would skip the cleanup.
  auto lines = Log::Drain();
  AnimatorController::ClearCache();
  Assets::SetRoot(saved);
  std::filesystem::remove_all(root);
  // One line for each animator; the check also guards the indexing of lines[0] and lines[1].
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Animator on 'Win': "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("animators/Broken.json: not valid JSON"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("animators/Missing.json: animator controller file not found"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace eng
