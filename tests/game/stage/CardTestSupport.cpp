/*
 * Builds the stage that the card and camera tests share, with sixteen test cards and tools written
 * as template files. The constructor writes what stays the same and sets up the camera and touch
 * picking. StartStage then writes the cards, stores the number of open tools, builds both managers
 * and runs one frame, so callers receive a stage that has already started. The tool number ties it
 * together: it appears in the file paths, in the card's link to its tool and in the card's name.
 */
#include "tests/game/stage/CardTestSupport.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace grumo::test {

namespace {

// A card without a built tool leaves out the `_bulletPrefab` key altogether instead of naming a
// missing file. With no gravity and an upward velocity of 6, a card rises steadily until something
// stops it.
std::string CardTemplate(int tool, bool built) {
  std::string info = built ? R"(, "_bulletPrefab": "templates/TestCard/Tool)" + std::to_string(tool) + "\"" : "";
  return R"({"name": "Card_)" + std::to_string(tool) + R"(", "tag": "Card", "components": [
    {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true, "velocity": [0, 6]},
    {"type": "BoxCollider2D", "size": [1.5, 2.1], "isTrigger": true},
    {"type": "Animator", "controller": "TestCard"},
    {"type": "CBulletInfo")" +
         info + R"(}, {"type": "CCardSelect"}, {"type": "CCardStop"}]})";
}

std::string ToolTemplate(int tool) {
  return R"({"name": "Tool)" + std::to_string(tool) + R"(", "tag": "Bullet", "components": [
    {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
    {"type": "CBulletCommon", "_toolIndex": )" +
         std::to_string(tool) + R"(, "_throwPower": 7.5, "_destroyTime": 100,
     "_turnEndReadyTime": 50, "_trajectoryPrefab": "templates/Test/Dot"}, {"type": "CBulletPos"}]})";
}

GameObject* Point(Engine& e, const std::string& name, GameObject* parent, Vec2 at) {
  GameObject* p = e.CreateObject(name, parent);
  p->transform().SetPosition(at);
  return p;
}

}  // namespace

CardStageFixture::CardStageFixture() {
  WriteFile("animators/TestCard.json", R"({"parameters": {"Choice": "trigger", "NoChoice": "trigger"},
    "defaultState": "Idle", "states": {"Idle": {}, "Choice": {}, "NoChoice": {}},
    "transitions": [{"from": "any", "to": "Choice", "conditions": [{"param": "Choice"}]},
                    {"from": "any", "to": "NoChoice", "conditions": [{"param": "NoChoice"}]}]})");
  for (int t = 1; t <= 16; ++t) WriteFile("templates/TestCard/Tool" + std::to_string(t) + ".json", ToolTemplate(t));

  camera = e.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  UiSystem& ui = e.EnsureSubsystem<UiSystem>();
  // Lets touches reach objects in the world through their colliders. Where several overlap, the
  // last hit in the list wins, and an empty spot yields null.
  ui.SetWorldPicker([](Vec2 world) -> GameObject* {
    auto hits = Physics2D::OverlapPointAll(world);
    return hits.empty() ? nullptr : hits.back()->gameObject();
  });
}

// The card files are rewritten on each call because `unbuilt` may differ between stages within one
// test.
CGameManager* CardStageFixture::StartStage(int openTools, const std::vector<int>& unbuilt) {
  for (int t = 1; t <= 16; ++t) {
    bool built = std::find(unbuilt.begin(), unbuilt.end(), t) == unbuilt.end();
    WriteFile("templates/TestCard/Card_" + std::to_string(t) + ".json", CardTemplate(t, built));
  }
  // Must come after the files are written and before they are loaded, or cards cached by an
  // earlier stage would be used again.
  Template::ClearCache();
  PlayerPrefs::SetInt("gdOpenTools", openTools);

  // The stage controller comes first in scene order: only the execution
  // order lets the card manager choose its spawn points before the first deal.
  CGameManager* gm = BuildManager();
  GameObject* go = e.CreateObject("CardManager");
  // The object stays under construction until FinishBuild, so the manager's card list, stop
  // position and spawn points are filled in before it starts.
  go->MarkBuilding();
  cm = static_cast<CCardManager*>(go->AddComponentDeferred(std::make_unique<CCardManager>()));
  // Tool t ends up at index t - 1, so the loading order matters.
  for (int t = 1; t <= 16; ++t) {
    std::string path = "templates/TestCard/Card_" + std::to_string(t);
    cm->_allCards.push_back({path, Template::Load(path)});
  }
  cm->_cardStopPos = Handle<GameObject>(Point(e, "CardStopPos", go, {0, kStopY}));
  for (float x : {-1.0f, 1.0f}) cm->_card2Points.emplace_back(Point(e, "Two", go, {x, kSpawnY}));
  for (float x : {-1.8f, 0.0f, 1.8f}) cm->_card3Points.emplace_back(Point(e, "Three", go, {x, kSpawnY}));
  e.FinishBuild(go);
  Frames(1);
  return gm;
}

// "Card_12" is cut after the underscore and gives 12; stoi ignores text behind the digits. A
// destroyed card gives 0, which is no tool's number. The name must hold a number after the
// underscore, otherwise stoi throws.
int CardStageFixture::ToolOf(const Handle<GameObject>& card) {
  GameObject* g = card.get();
  return g ? std::stoi(g->name.substr(g->name.find('_') + 1)) : 0;
}

// These three go through the UI system, so a simulated touch finds its card by way of the picker
// set in the constructor.
void CardStageFixture::PressWorld(Vec2 at) { e.EnsureSubsystem<UiSystem>().PressWorld(at); }
void CardStageFixture::DragWorld(Vec2 to) { e.EnsureSubsystem<UiSystem>().DragWorld(to); }
void CardStageFixture::ReleaseWorld(Vec2 at) { e.EnsureSubsystem<UiSystem>().ReleaseWorld(at); }

}  // namespace grumo::test
