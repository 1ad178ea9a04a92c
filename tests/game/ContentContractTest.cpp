/*
 * Checks that the shipped game content has no contract problems, and that the checker notices when
 * something is broken. Each case in kBreaks damages a private copy of the assets in one way and
 * lists text the report must contain. BrokenContent makes the copy and points Assets at it, the
 * test applies the damage and runs the checker, and the destructor deletes the copy.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "tests/support/ContentContract.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

using namespace eng;
namespace fs = std::filesystem;
using nlohmann::json;

// One string instead of a list, so a failed comparison prints all the problems.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

class ContentContract : public test::GameTest {};

TEST_F(ContentContract, ShippedContentKeepsEveryContract) { EXPECT_EQ(Joined(test::ContentContractProblems()), ""); }

// The first JSON value below j for which pick is true (depth first), or null.
json* FirstWhere(json& j, const std::function<bool(const json&)>& pick) {
  // The value passed in is tested before its children, so it can itself be the result.
  if (pick(j)) return &j;
  // Iterating a plain JSON value yields that same value, so without this check the recursion would
  // not end.
  if (j.is_structured())
    for (auto& child : j)
      if (json* found = FirstWhere(child, pick)) return found;
  // The edits below dereference the result at once, so each one relies on the content holding a
  // match.
  return nullptr;
}

bool IsCall(const json& j) { return j.is_object() && j.contains("target") && j.contains("call"); }

// Content edits, each made on a fresh copy of the shipped content.
void Edit(const fs::path& file, const std::function<void(json&)>& change) {
  json j;
  {
    // The inner scope closes the reader before the same file is opened again for writing.
    std::ifstream in(file);
    j = json::parse(in);
  }
  change(j);
  std::ofstream(file) << j.dump(1);
}

// One way to damage the content. The name becomes part of the test's name, so it must be unique
// and use only letters, digits and underscores.
struct Break {
  const char* name;
  std::function<void(const fs::path& assets)> apply;
  std::vector<std::string> reported;  // each is part of some problem line
};

const Break kBreaks[] = {
    {"ButtonOperationGone",
     [](const fs::path& a) {
       Edit(a / "scenes/Lobby.json", [](json& j) { (*FirstWhere(j, IsCall))["call"] = "NoSuchOperation"; });
     },
     {"scenes/Lobby.json/objects/", "NoSuchOperation on '", "no component there has that operation"}},
    {"ButtonTargetGone",
     [](const fs::path& a) {
       Edit(a / "scenes/Play.json", [](json& j) { (*FirstWhere(j, IsCall))["target"] = "NoSuchObject"; });
     },
     {"scenes/Play.json/objects/", "no object 'NoSuchObject'"}},
    {"ButtonArgumentTooMany",
     [](const fs::path& a) {
       // A call without args counts as having none and is skipped. Only a call with exactly one
       // argument is picked, so adding 99 gives the "1 expected, 2 given" of the report.
       Edit(a / "scenes/Lobby.json", [](json& j) {
         (*FirstWhere(j, [](const json& c) { return IsCall(c) && c.value("args", json::array()).size() == 1; }))["args"]
             .push_back(99);
       });
     },
     {"scenes/Lobby.json/objects/", "the arguments do not fit", "(1 expected, 2 given)"}},
    {"ToolPictureMissing",
     [](const fs::path& a) {
       Edit(a / "templates/Tool/Stone.json", [](json& j) {
         (*FirstWhere(j, [](const json& c) { return c.is_object() && c.contains("sprite"); }))["sprite"] =
             "Tool/NoSuchPicture";
       });
     },
     {"templates/Tool/Stone.json: /", "missing sprite 'Tool/NoSuchPicture'"}},
    {"StageSoundMissing",
     [](const fs::path& a) { fs::remove(a / "sounds/stoneHit.json"); },
     {"scenes/Play.json", "missing sound 'stoneHit'"}},
    {"ToolWithoutDestroyEffect",
     [](const fs::path& a) {
       // This case adds a new template instead of editing one: it carries the Bullet tag, but its
       // only component is CBulletCommon.
       std::ofstream(a / "templates/Tool/Mute.json")
           << R"({"name": "Mute", "tag": "Bullet", "components": [{"type": "CBulletCommon"}]})";
     },
     {"templates/Tool/Mute.json: a thrown tool that does not answer BulletDestroyEffect"}},
    {"CardThrowsNoTool",
     [](const fs::path& a) {
       // The report expected here is about the kind of template the card names, not about a
       // missing file.
       Edit(a / "templates/Card/Card_1.json", [](json& j) {
         (*FirstWhere(j, [](const json& c) { return c.is_object() && c.contains("_bulletPrefab"); }))["_bulletPrefab"] =
             "templates/Tool/Piece_Stone_1";
       });
     },
     {"templates/Card/Card_1.json: the card's _bulletPrefab templates/Tool/Piece_Stone_1 is not a thrown tool"}},
    // An operation that exists, but not on the window the clip animates.
    {"AnimationEventUnanswered",
     [](const fs::path& a) {
       Edit(a / "animators/Window/Popup.json", [](json& j) {
         (*FirstWhere(j, [](const json& c) {
           // Asking for a time as well as a call picks a clip's timed event.
           return c.is_object() && c.contains("call") && c.contains("time");
         }))["call"] = "TurnEnd";
       });
     },
     {"scenes/Lobby.json: ", "the event TurnEnd of clip 'close'"}},
    {"NumberedPictureMissing",
     [](const fs::path& a) { fs::remove(a / "sprites/Tool/UI_Tool_0.svg"); },
     {"sprites/Tool/UI_Tool_0.svg: missing"}},
};

class BrokenContent : public test::GameTest, public ::testing::WithParamInterface<Break> {
 protected:
  BrokenContent() {
    // The process id keeps test processes running side by side out of each other's copy.
    copy = fs::temp_directory_path() / ("grumo-contract-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(copy);
    // Must come before SetRoot, while Root() still names the source of the copy.
    fs::copy(Assets::Root(), copy, fs::copy_options::recursive);
    Assets::SetRoot(copy);
  }
  ~BrokenContent() override { fs::remove_all(copy); }
  fs::path copy;
};

TEST_P(BrokenContent, IsReportedWithItsFile) {
  GetParam().apply(copy);
  std::string all = Joined(test::ContentContractProblems());
  // Each part is searched for in the whole report, so the parts may sit on different lines, and
  // further problems caused by the same damage do not fail the test.
  for (const std::string& part : GetParam().reported)
    EXPECT_NE(all.find(part), std::string::npos) << "no problem says: " << part << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grumo
