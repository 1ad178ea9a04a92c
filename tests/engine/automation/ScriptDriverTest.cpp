/*
 * Scripts with one command per line are run against a real Engine, and the tests check the printed
 * output, the error text, the status and the effect on the engine. Host is the link: commands
 * reach the engine through it and advance time by asking it for single frames. Each fixture test
 * starts with a new engine and a small tree whose Recorder components serve as targets. Splitting
 * a line into words is tested apart, with no engine.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/automation/CoreCommands.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptLexer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/ScriptCapture.h"

namespace eng {
namespace {

// Quotes make a word even with nothing between them, so `call X Op ""` gives four words, and a #
// inside quotes is text, not a comment.
TEST(ScriptLexer, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  for (const Case& c : {Case{"wait 1.5", {"wait", "1.5"}},
                        Case{"  pref sets  key \"two words\"  ", {"pref", "sets", "key", "two words"}},
                        Case{R"(text A "say \"hi\" \\ ok")", {"text", "A", R"(say "hi" \ ok)"}},
                        Case{"frames 2 # run two frames", {"frames", "2"}}, Case{"# only a comment", {}},
                        Case{"pref sets k \"a # b\"", {"pref", "sets", "k", "a # b"}},
                        Case{"call X Op \"\"", {"call", "X", "Op", ""}}}) {
    std::vector<ScriptWord> out;
    std::string err;
    ASSERT_TRUE(SplitScriptLine(c.line, out, err)) << c.line;
    std::vector<std::string> got;
    for (auto& w : out) got.push_back(w.text);
    EXPECT_EQ(got, c.words) << c.line;
  }
  std::vector<ScriptWord> out;
  std::string err;
  EXPECT_FALSE(SplitScriptLine("text A \"open", out, err));
  EXPECT_EQ(err, "unterminated quote");
}

class Host : public AutomationHost {
 public:
  Engine& engine() override { return e; }
  // The step is fixed at a 60th of a second, so the frames a script runs do not depend on the
  // speed of the machine.
  void RunFrame() override { e.Tick(1.0f / 60); }
  Engine e;
};

class ScriptDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // Runs again for each test, so registering the same commands twice must do no harm.
    RegisterCoreCommands();
    // The tree is Canvas with Row1 and Hidden below it, each with a Recorder. The bare target
    // `Recorder` reaches the one on Row1.
    GameObject* canvas = host.e.CreateObject("Canvas");
    GameObject* row = host.e.CreateObject("Row1", canvas);
    row->transform().SetLocalPosition({1.5f, -2});
    auto* r = row->AddComponent<test::Recorder>();
    r->label = "first";
    GameObject* hidden = host.e.CreateObject("Hidden", canvas);
    hidden->AddComponent<test::Recorder>()->label = "second";
    // Inactive, yet still reachable by path or by a field value; only the listing of objects
    // leaves it out.
    hidden->SetActive(false);
    hidden->tag = "Grumo";
  }
  // Runs a script; returns its status and fills out/err.
  int Run(const std::string& script) {
    auto run = test::RunCaptured(host, script);
    out = run.out;
    err = run.err;
    return run.status;
  }
  Host host;
  std::string out, err;
};

TEST_F(ScriptDriverTest, GetSetCallAndFindReachFieldsOperationsAndObjects) {
  // The commands build on each other. AddTo 2 3 answers 6 after one Hit and leaves hits at 1, as
  // the expect near the end shows. [label=second] picks a component by the value of one of its
  // fields.
  ASSERT_EQ(Run("get Recorder label\n"
                "get Canvas/Row1:Recorder hits\n"
                "call Canvas/Row1 Hit\n"
                "call Recorder AddTo 2 3\n"
                "set Recorder[label=second] hits 7\n"
                "get Canvas/Hidden hits\n"
                "find Canvas/Row1\n"
                "find Canvas/Hidden\n"
                "set Canvas/Row1 label \"with space\"\n"
                "get Canvas/Row1 label\n"
                "expect get Canvas/Row1 hits 1\n"
                "expect active Canvas/Hidden 0\n"),
            0)
      << err;
  // Twelve commands print seven lines: the call of Hit, both sets and both expects stay silent.
  EXPECT_EQ(out,
            "get Recorder.label = \"first\"\n"
            "get Canvas/Row1:Recorder.hits = 0\n"
            "call Recorder.AddTo = 6\n"
            "get Canvas/Hidden.hits = 7\n"
            "find Canvas/Row1 active=1 pos=(1.5,-2)\n"
            "find Canvas/Hidden active=0 pos=(0,0)\n"
            "get Canvas/Row1.label = \"with space\"\n");
}

TEST_F(ScriptDriverTest, FramesAdvanceGameTimeAndObjectsListsActiveOnes) {
  ASSERT_EQ(Run("wait 0.5\nframes 3\nobjects\nobjects Grumo\n"), 0) << err;
  // 0.5 seconds at 60 frames a second is 30 frames, plus the 3 asked for.
  EXPECT_EQ(host.e.frame(), 33);
  EXPECT_NE(out.find("object Canvas/Row1 tag=Untagged pos=(1.5,-2)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("objects 2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("objects 0\n"), std::string::npos) << "inactive objects are not listed";
}

// Blank lines count too, so an expect after two of them is reported as script:3. A wait ends at
// 3600 seconds and frames at 216000, which is the same hour at 60 frames a second.
TEST_F(ScriptDriverTest, FailuresNameTheLineAndStopTheScript) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (const Case& c : {Case{"frames 1\nbogus\nframes 1\n", "script:2: unknown command 'bogus'"},
                        Case{"get Nowhere x\n", "script:1: unknown target 'Nowhere'"},
                        Case{"get Recorder nosuch\n", "script:1: unknown field 'nosuch' on Canvas/Row1"},
                        Case{"call Recorder AddTo 1\n", "script:1: AddTo takes 2 argument(s), got 1"},
                        Case{"call Recorder AddTo x y\n", "script:1: arguments do not fit AddTo"},
                        Case{"set Recorder hits \"many\"\n", "script:1: cannot set hits to \"many\""},
                        Case{"\n\nexpect get Recorder hits 3\n", "script:3: expected Recorder.hits = 3, got 0"},
                        Case{"wait soon\n", "script:1: expected a number, got 'soon'"},
                        // Numbers the game cannot mean are refused before they reach it.
                        Case{"wait inf\n", "script:1: expected a finite number, got 'inf'"},
                        Case{"wait nan\n", "script:1: expected a finite number, got 'nan'"},
                        Case{"wait 3e8\n", "script:1: '3e8' is out of range (from 0 to 3600)"},
                        Case{"frames 99999999\n", "script:1: frames needs a count from 0 to 216000"},
                        Case{"call Recorder AddTo 99999999999 1\n", "'99999999999' is out of the 32-bit integer range"},
                        Case{"call Recorder AddTo 1e10 1\n", "script:1: arguments do not fit AddTo"},
                        Case{"call Recorder AddTo inf 1\n", "script:1: 'inf' is not a finite number"},
                        Case{"set Canvas/Row1 position (1e30,0)\n", "expected finite numbers within"}}) {
    // The cases share one engine, so a refused command must leave nothing behind: the expect case
    // still finds hits at 0 after the failed set and the failed calls of AddTo before it.
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // Were the last line run, its unknown command would turn the status into 1.
  EXPECT_EQ(Run("frames 1\nquit\nbogus\n"), 0) << "nothing runs after quit";
  EXPECT_TRUE(host.e.quitRequested());
}

TEST_F(ScriptDriverTest, OneLogMessageIsOneOutputLine) {
  Log::Drain();
  // The line breaks come out as the two characters \n and \r, so whoever reads the output line by
  // line can take each line as one message.
  Log::Info("first\nsecond\r");
  ASSERT_EQ(Run("log\n"), 0) << err;
  EXPECT_EQ(out, "log first\\nsecond\\r\n");
}

}  // namespace
}  // namespace eng
