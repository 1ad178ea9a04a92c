/*
 * Supplies the stage tests with a small world: content files in a temporary folder, and the scene
 * objects a stage controller refers to. The first fixture in the process writes the folder and
 * later ones reuse it, while the engine objects are made anew for each test. The constructor stops
 * short of the controller, so a test can first change saved settings and then call BuildManager,
 * which wires the objects in, applies the test's own changes and wakes the controller. After that,
 * time moves only when the test asks for frames.
 */
#include "tests/game/stage/StageTestSupport.h"

#include <unistd.h>

#include <fstream>

#include "BuildPaths.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace grumo::test {

namespace {

// Builds the JSON of a stage with its Grumos side by side at height 1, one unit apart from x = -1:
// three stand at -1, 0 and 1. With gravity scale 0 they stay where they are, so a test decides
// when one moves. A count of 0 gives an empty child list. The name is pasted in as it is and must
// not contain a quote.
std::string Stage(const std::string& name, int grumos) {
  std::string kids;
  for (int i = 0; i < grumos; ++i) {
    if (i) kids += ",";
    kids += R"({"name": "Grumo)" + std::to_string(i + 1) + R"(", "tag": "Grumo",
      "transform": {"position": [)" +
            std::to_string(i - 1) + R"(, 1]},
      "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.4}]})";
  }
  return R"({"name": ")" + name + R"(", "children": [)" + kids + "]}";
}

// The three switches set flags on CBulletCommon and nothing else. The single power 7.5 and the
// table of ten powers are both written whatever levelPower says, and as the table starts at 10, a
// test can tell which of them was used. The two times are far longer than the waits in the turn
// tests.
std::string Tool(int index, bool levelPower, bool gravity, bool dropped = false) {
  return R"({"name": "Tool)" + std::to_string(index) + R"(", "tag": "Bullet", "components": [
    {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
    {"type": "CBulletCommon", "_toolIndex": )" +
         std::to_string(index) + R"(, "_gravity": )" + (gravity ? "true" : "false") + R"(, "_throwPowerLevel": )" +
         (levelPower ? "true" : "false") + R"(, "_dropped": )" + (dropped ? "true" : "false") +
         R"(, "_throwPower": 7.5, "_destroyTime": 100, "_turnEndReadyTime": 50,
     "_trajectoryPrefab": "templates/Test/Dot"},
    {"type": "CBulletLevelThrowPower", "_throwPowers": [10, 10.5, 11, 11.5, 12, 12.5, 13, 13.5, 14, 14.5]},
    {"type": "CBulletPos"}]})";
}

// The content folder is made once per test run and removed at its end.
struct RootCleanup {
  // The folder path is an inline static from the header, set up before this object and destroyed
  // after it, so it is still readable here. It is empty when no stage fixture ran. The error code
  // keeps a failed removal from throwing while the program exits.
  ~RootCleanup() {
    std::error_code ec;
    if (!StageFixture::Root().empty()) std::filesystem::remove_all(StageFixture::Root(), ec);
  }
} cleanup;

}  // namespace

// Takes a path relative to the content folder, so root_ must be set first. The folders are made
// beforehand because opening a stream does not create them; an existing file is replaced.
void StageFixture::WriteFile(const std::filesystem::path& rel, const std::string& text) {
  std::filesystem::create_directories((root_ / rel).parent_path());
  std::ofstream(root_ / rel) << text;
}

StageFixture::StageFixture() {
  // The folder is shared by all fixtures of the process, so a file that one test adds or changes
  // stays that way for the tests after it.
  if (root_.empty()) {
    root_ = std::filesystem::temp_directory_path() / ("grumo-stage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "sprites/Test");
    std::filesystem::copy_file(std::filesystem::path(GRUMO_TEST_FIXTURES) / "sprites/Test/Solid.svg",
                               root_ / "sprites/Test/Solid.svg", std::filesystem::copy_options::overwrite_existing);
    WriteFile(
        "templates/Test/Dot.json",
        R"({"name": "Dot", "components": [{"type": "SpriteRenderer", "sprite": "Test/Solid", "size": [0.2, 0.2]}]})");
    WriteFile("templates/Test/Stone.json", Tool(1, true, true));
    WriteFile("templates/Test/Straight.json", Tool(2, false, false));
    WriteFile("templates/Test/Statue.json", Tool(16, false, true, true));
    // Dropping is the template's say, whatever its index.
    WriteFile("templates/Test/DroppedBall.json", Tool(2, false, true, true));
    WriteFile("templates/Test/ThrownStatue.json", Tool(16, false, true, false));
    WriteFile("resources/Stage/Chapter1/Stage1.json", Stage("Chapter1Stage1", 2));
    WriteFile("resources/Stage/Chapter1/Stage2.json", Stage("Chapter1Stage2", 2));
    // The stage choice test counts the three Grumos of this file.
    WriteFile("resources/Stage/Chapter3/Stage5.json", Stage("Chapter3Stage5", 3));
    WriteFile("resources/Stage/Chapter3/Stage12.json", Stage("Chapter3Stage12", 1));
    // The controller draws from five random stages, and each needs a file to be built from.
    for (int r = 1; r <= 5; ++r)
      WriteFile("resources/Stage/Chapter3/RandomStage" + std::to_string(r) + ".json",
                Stage("Chapter3RandomStage" + std::to_string(r), 2));
    WriteFile("templates/Test/TestStage.json", Stage("TestStage", 1));
    // A splitting tool counting two pieces, a piece of it, and a marking tool
    // (its own component before CBulletCommon) with its mark; each answers the
    // turn-end button itself (TurnEndTestTools.cpp).
    WriteFile("templates/Test/Splitter.json", R"({"name": "Splitter", "tag": "Bullet", "components": [
      {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
      {"type": "CBulletCommon", "_toolIndex": 8, "_throwPower": 5, "_destroyTime": 100, "_turnEndReadyTime": 50,
       "_trajectoryPrefab": "templates/Test/Dot"},
      {"type": "CBulletLevelSubBullet", "_subBulletCounts": [2, 2, 2, 2, 2, 2, 2, 2, 2, 2]},
      {"type": "CBulletMain"}, {"type": "CBulletPos"}, {"type": "TestSplitterTool"}]})");
    WriteFile("templates/Test/Piece.json", R"({"name": "Piece", "tag": "Bullet", "components": [
      {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.1},
      {"type": "CBulletCommon", "_toolIndex": 8, "_subBullet": true, "_destroyTime": 100, "_turnEndReadyTime": 50}]})");
    WriteFile("templates/Test/Marker.json", R"({"name": "Marker", "tag": "Bullet", "components": [
      {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
      {"type": "TestMarkerTool"},
      {"type": "CBulletCommon", "_toolIndex": 13, "_throwPower": 5, "_destroyTime": 100, "_turnEndReadyTime": 50,
       "_trajectoryPrefab": "templates/Test/Dot"}, {"type": "CBulletPos"}]})");
    WriteFile("templates/Test/Mark.json", R"({"name": "Mark", "tag": "TargetMark"})");
  }
  // Done for every fixture, also when the folder already exists, and before the first
  // Template::Load, which reads from this root.
  Assets::SetRoot(root_);

  // The tables are content: in place before the manager writes the first-run state.
  GameObject* data = e.CreateObject("GameDataManager");
  data->MarkBuilding();
  dm = static_cast<CGameDataManager*>(data->AddComponentDeferred(std::make_unique<CGameDataManager>()));
  // Level tables start at level 1, so entry 0 belongs to it. The stages table holds the number of
  // regular stages by chapter: chapter 1 has 8 and chapter 3 has 12.
  dm->levelThrowCount = {3, 4, 5, 6};
  dm->levelHeartCount = {5, 6, 7, 8};
  dm->levelRequireExp = {10, 20, 30};
  dm->stages = {8, 10, 12, 12, 12, 14, 14};
  e.FinishBuild(data);
  // The default for tests that choose no chapter. Others overwrite it before they build the
  // controller.
  PlayerPrefs::SetInt("Chapter", 1);

  chick = e.CreateObject("Chick");
  chick->tag = "Chick";
  chick->transform().SetPosition({0, -4});
  // As a child of the thrower, the launch point walks along with it. It starts at height -4 + 1.4
  // = -2.6.
  GameObject* launch = e.CreateObject("ShotPos", chick);
  launch->transform().SetLocalPosition({0, 1.4f});
  shot = chick->AddComponent<CInputShot>();
  shot->_shotPos = Handle<GameObject>(launch);

  area = e.CreateObject("ShotTouchArea");
  trigger = area->AddComponent<CInputShotTrigger>();
  trigger->_inputShot = Ref<CInputShot>(shot);
  trigger->_shotPos = Handle<GameObject>(launch);
  // The waiting tool and the throw share one point here.
  trigger->_readyBulletPos = Handle<GameObject>(launch);
  // Starts switched off, so finding it active later shows that the controller offered a tool.
  area->SetActive(false);

  clearWindow = e.CreateObject("ClearWindow");
  failWindow = e.CreateObject("FailWindow");
  toolNotice = e.CreateObject("ToolNotice", failWindow);
  turnEnd = e.CreateObject("TurnEndButton");
  for (GameObject* w : {clearWindow, failWindow, turnEnd}) w->SetActive(false);
  // Button and grey twin belong together by index. The turn tests expect pair 0 to be hidden after
  // the last regular stage, while button 1 stays.
  for (int i = 0; i < 3; ++i) {
    restart.push_back(e.CreateObject("Restart" + std::to_string(i)));
    restartGray.push_back(e.CreateObject("RestartGray" + std::to_string(i)));
  }
}

StageFixture::~StageFixture() = default;

// Marking the object as building and adding the component deferred hold back its waking until
// FinishBuild, so it never sees half-set references. The stage is chosen and built in that last
// step, from the settings saved by then. Each call makes another controller; a test that loops has
// to destroy the previous one itself.
CGameManager* StageFixture::BuildManager(const std::function<void(CGameManager&)>& setup) {
  GameObject* go = e.CreateObject("GameManager");
  go->MarkBuilding();
  auto* gm = static_cast<CGameManager*>(go->AddComponentDeferred(std::make_unique<CGameManager>()));
  gm->_shotTouchArea = Handle<GameObject>(area);
  gm->_inputShot = Ref<CInputShot>(shot);
  gm->_inputShotTrigger = Ref<CInputShotTrigger>(trigger);
  gm->_chick = Handle<GameObject>(chick);
  gm->_clearWindow = Handle<GameObject>(clearWindow);
  gm->_failWindow = Handle<GameObject>(failWindow);
  gm->_toolNotice = Handle<GameObject>(toolNotice);
  gm->_turnEndButton = Handle<GameObject>(turnEnd);
  for (size_t i = 0; i < restart.size(); ++i) {
    gm->_restartButton.emplace_back(restart[i]);
    gm->_restartButtonGray.emplace_back(restartGray[i]);
  }
  gm->_firstCardBullet = {"templates/Test/Stone", Template::Load("templates/Test/Stone")};
  // Runs after the defaults, so a test can replace any of them, such as the first tool, and before
  // the controller wakes.
  if (setup) setup(*gm);
  e.FinishBuild(go);
  return gm;
}

// Fixed steps of 1/60 s make game time independent of the real clock: Seconds(0.4f) is 24 ticks.
// Calls to Destroy also need a tick, which is why tests run one frame after them.
void StageFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) e.Tick(1.0f / 60.0f);
}

int StageFixture::CountTagged(const std::string& tag) const {
  return static_cast<int>(e.FindGameObjectsWithTag(tag).size());
}

// Compares whole lines, so part of a message does not match.
bool StageFixture::LogHas(const std::string& line) const {
  for (const auto& l : Log::History())
    if (l == line) return true;
  return false;
}

}  // namespace grumo::test
