/*
 * Each test runs one long automation script and judges the cards from the text it prints, so the
 * order of commands is the order of play and nothing is checked until the whole script has ended.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/content/Assets.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
namespace {

// The shipped Play scene with every tool open: each of the sixteen cards
// stands for its tool, is dealt, and loads that tool.
class EveryCard : public test::GameRuntimeTest {
 protected:
  std::string Play() {
    return "play " + eng::Assets::Path("resources/Stage/Chapter1/Stage1.json").string() + " 16 1 5\nwait 0.5\n";
  }
};

TEST_F(EveryCard, IsDealtWithAllSixteenToolsOpen) {
  std::string script = Play() + "log\n";
  // A frame follows both the delete and the deal, so each has taken effect before the next
  // command. The tools of all eighty hands go into one set, which must equal 1 to 16: a tool never
  // dealt fails, and so does a number outside the range.
  for (int hand = 0; hand < 80; ++hand)
    script += "call CCardManager AllCardDelete\nframes 1\ncall CCardManager CardSpawn\nframes 1\ncards\n";
  auto run = Script(script);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("stand for no tool yet"), std::string::npos) << "every card stands for its tool";
  std::set<int> dealt;
  std::regex card(R"(^card \d+ tool=(\d+)$)");
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (std::smatch m; std::regex_match(line, m, card)) dealt.insert(std::stoi(m[1]));
  std::set<int> all;
  for (int t = 1; t <= 16; ++t) all.insert(t);
  EXPECT_EQ(dealt, all);
}

TEST_F(EveryCard, LoadsItsToolForTheNextThrow) {
  std::string script = Play();
  for (int t = 1; t <= 16; ++t) script += "tool " + std::to_string(t) + "\nstage\n";
  auto run = Script(script);
  ASSERT_EQ(run.status, 0) << run.err;
  // The text after the number matters: without " cards=0" the search for tool 1 would also match
  // loaded=16.
  for (int t = 1; t <= 16; ++t)
    EXPECT_NE(run.out.find(" loaded=" + std::to_string(t) + " cards=0"), std::string::npos) << "tool " << t;
}

}  // namespace
}  // namespace grumo
