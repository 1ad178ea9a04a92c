/*
 * Sets up the scene shared by the tool tests and supplies the helpers that fill, step and inspect
 * it. SetUp stores tool levels, creates the engine, links a thrower, a button and a controller,
 * then ticks once so that the controller is running before a test body starts. Templates come from
 * a file through Asset or from composed JSON through Tool, and Throw sets the aim before it
 * instantiates one. The engine holds the objects, so the fixture's raw pointers are valid only
 * until TearDown.
 */
#include "ToolScene.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo::tools_test {

void ToolTest::SetUp() {
  for (int t = 1; t <= 16; ++t) PlayerPrefs::SetInt(ItemKey("gdToolLevel", t), 1);
  engine = std::make_unique<Engine>();
  engine->EnsureSubsystem<PhysicsWorld>();

  chick = engine->CreateObject("Chick");
  chick->tag = "Chick";
  chick->transform().SetPosition({-1, -3.5f});
  shot = chick->AddComponent<CInputShot>();

  turnEndButton = engine->CreateObject("TurnEndButton");
  turnEndButton->SetActive(false);

  GameObject* o = engine->CreateObject("GameManager");
  o->MarkBuilding();
  // The test-mode fields are set before the component is attached, so they already hold when
  // FinishBuild completes the object. The scene references follow and must be in place before the
  // first tick.
  auto owned = std::make_unique<CGameManager>();
  owned->_testMode = true;
  owned->_testModeThrowCount = 3;
  gm = static_cast<CGameManager*>(o->AddComponentDeferred(std::move(owned)));
  engine->FinishBuild(o);
  gm->_chick = chick;
  gm->_turnEndButton = turnEndButton;
  gm->_inputShot = shot;

  enemy = engine->CreateObject("Grumo");
  enemy->tag = "Grumo";
  enemy->transform().SetPosition({30, 30});
  Frames(1);  // the controller starts and lists the Grumo
  gm->chickMoveOn = false;
}

void ToolTest::TearDown() { engine.reset(); }

void ToolTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60);
}

TemplateRef ToolTest::Asset(const std::string& path) {
  TemplateRef t;
  t.path = path;
  t.tpl = Template::Load(path);
  EXPECT_TRUE(t.tpl) << path << ": " << (Log::History().empty() ? "" : Log::History().back());
  return t;
}

TemplateRef ToolTest::Tool(const std::string& commonFields, const std::string& extraComponents) {
  // Extra members are appended after a comma only if there are some, which keeps the JSON valid:
  // "_destroyTime": 8 gives {"type": "CBulletCommon", "_toolIndex": 1, "_destroyTime": 8}.
  std::string common = R"({"type": "CBulletCommon", "_toolIndex": 1)";
  if (!commonFields.empty()) common += ", " + commonFields;
  common += "}";
  std::string text = R"({"name": "Tool", "tag": "Bullet", "components": [
      {"type": "Rigidbody2D", "mass": 1}, {"type": "CircleCollider2D", "radius": 0.3}, )" +
                     common + R"(, {"type": "CBulletPos"})" + (extraComponents.empty() ? "" : ", " + extraComponents) +
                     "]}";
  return test::InlineTemplate("Tool", text);
}

GameObject* ToolTest::Floor(float top, const std::string& tag, float x, float width) {
  GameObject* g = engine->CreateObject(tag + "Floor");
  g->tag = tag;
  // The box is 1 high and centred on the object, so a top of 2 needs a centre at 1.5.
  g->transform().SetPosition({x, top - 0.5f});
  g->AddComponent<BoxCollider2D>()->SetSize({width, 1});
  return g;
}

GameObject* ToolTest::Body(const std::string& name, const std::string& tag, Vec2 at, float radius) {
  GameObject* g = engine->CreateObject(name);
  g->tag = tag;
  g->transform().SetPosition(at);
  g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  g->AddComponent<CircleCollider2D>()->SetRadius(radius);
  return g;
}

GameObject* ToolTest::Throw(const TemplateRef& tool, Vec2 at, Vec2 dir) {
  // The aim is in place before the tool's components are built, and normalizing makes (0, 2) throw
  // like (0, 1).
  shot->_shotDir = dir.Normalized();
  GameObject* g = Instantiate(tool, at);
  EXPECT_TRUE(g) << (Log::History().empty() ? "" : Log::History().back());
  return g;
}

int ToolTest::CountNamed(const std::string& name) const {
  // Objects marked for destruction can still be in the engine's list, so they are left out.
  int n = 0;
  for (GameObject* g : engine->Objects())
    if (g->name == name && !g->isDestroying()) ++n;
  return n;
}

int ToolTest::CountLog(const std::string& line) {
  int n = 0;
  // Adds 1 for a line equal to the whole text and 0 for one that merely contains it.
  for (const std::string& l : Log::History()) n += l == line;
  return n;
}

}  // namespace grumo::tools_test
