/*
 * Sets up a small stage in code for the world tests. SetUp makes an engine with physics and a
 * stage controller, the builder helpers add ready-made bodies to that engine, and Frames moves it
 * forward. Touch fills in a contact by hand, so a test can give a component a collision without
 * waiting for physics to produce one. The builders need the engine, and Grumo the controller too,
 * so they work only between SetUp and TearDown.
 */
#include "WorldScene.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/world/CGrumoDie.h"
#include "game/world/CGrumoScale.h"
#include "game/world/CItemCollect.h"
#include "game/world/CItemDrop.h"
#include "game/world/CObjectDie.h"

namespace grumo::world_test {

void WorldTest::SetUp() {
  engine = std::make_unique<Engine>();
  engine->EnsureSubsystem<PhysicsWorld>();
  GameObject* o = engine->CreateObject("GameManager");
  o->MarkBuilding();
  // The flag is set while the component is still loose, so whatever runs when it is attached or
  // when FinishBuild completes the object already finds test mode on. The object then owns the
  // component and gm only points at it.
  auto owned = std::make_unique<CGameManager>();
  owned->_testMode = true;
  gm = static_cast<CGameManager*>(o->AddComponentDeferred(std::move(owned)));
  engine->FinishBuild(o);
}

// gtest calls this before the fixture's destructor, so the engine is gone by the time ~GameTest
// resets the process-wide state.
void WorldTest::TearDown() { engine.reset(); }

void WorldTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60);
}

namespace {
// Parsed once per process and shared by all test Grumos, so a parse error is reported only in the
// first test that asks for it. The two transitions follow Scare both ways between Idle and Fright.
std::shared_ptr<const AnimatorController> ScareController() {
  static std::shared_ptr<const AnimatorController> c = [] {
    std::string error;
    auto parsed = AnimatorController::Parse(json::parse(R"({"parameters": {"Scare": "bool"}, "defaultState": "Idle",
                        "states": {"Idle": {}, "Fright": {}},
                        "transitions": [{"from": "Idle", "to": "Fright", "conditions": [{"param": "Scare", "eq": true}]},
                                        {"from": "Fright", "to": "Idle", "conditions": [{"param": "Scare", "eq": false}]}]})"),
                                            "GrumoTest", "inline.json", error);
    EXPECT_TRUE(parsed) << error;
    return parsed;
  }();
  return c;
}
}  // namespace

GameObject* WorldTest::Grumo(const std::string& name, Vec2 at, int maxHp, float fallDamageHeight,
                             const std::string& dropItemsJson) {
  // name and dropItemsJson are pasted in unescaped, so the name must hold no quotes and the drops
  // must be a JSON array. The default "[null]" gives one entry that names no template.
  std::string text = R"({"name": ")" + name + R"(", "tag": "Grumo", "components": [
      {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.5},
      {"type": "Animator"},
      {"type": "CGrumoHp", "_maxHp": )" +
                     std::to_string(maxHp) + R"(, "_fallDamageHeight": )" + std::to_string(fallDamageHeight) + R"(},
      {"type": "CGrumoDie"}, {"type": "CItemDrop", "_dropItems": )" +
                     dropItemsJson + R"(},
      {"type": "CGrumoScale"}]})";
  TemplateRef t = test::InlineTemplate(name, text);
  GameObject* g = Instantiate(t, at);
  EXPECT_TRUE(g) << text;
  auto* anim = g->GetComponent<Animator>();
  // The JSON names no controller and no animator reference, so both are wired by hand once the
  // object exists.
  anim->UseController(ScareController());
  g->GetComponent<CGrumoHp>()->_animator = anim;
  gm->currentEnemies.emplace_back(g);
  return g;
}

GameObject* WorldTest::Crate(const std::string& name, Vec2 at, int maxHp) {
  GameObject* c = engine->CreateObject(name);
  c->tag = "MovingObject";
  c->transform().SetPosition(at);
  c->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  c->AddComponent<CircleCollider2D>();
  c->AddComponent<CObjectDie>();  // before the hit points, which take it at creation
  auto* hp = c->AddComponent<CObjectHp>();
  // Assigning _maxHp does not touch _curHp, so both are set for the crate to start at full hit
  // points.
  hp->_maxHp = hp->_curHp = maxHp;
  return c;
}

GameObject* WorldTest::Other(const std::string& tag, Vec2 at) {
  GameObject* o = engine->CreateObject(tag + "Thing");
  o->tag = tag;
  o->transform().SetPosition(at);
  o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  o->AddComponent<CircleCollider2D>();
  return o;
}

GameObject* WorldTest::Collector(Vec2 at) {
  GameObject* c = engine->CreateObject("DropItemCollector");
  c->tag = "DropItemCollector";
  c->transform().SetPosition(at);
  c->AddComponent<CircleCollider2D>()->SetTrigger(true);
  c->AddComponent<CItemCollect>();
  return c;
}

// Seen from self: the "other" fields hold self's own body and collider, the plain ones those of
// the object touched. The velocity is really set on self's body and stays there after the call,
// and self must have a Rigidbody2D.
Collision2D WorldTest::Touch(GameObject* self, GameObject* other, Vec2 velocity) {
  Collision2D c;
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  c.otherRigidbody->SetVelocity(velocity);
  c.gameObject = other;
  c.rigidbody = other->GetComponent<Rigidbody2D>();
  c.collider = other->GetComponent<Collider2D>();
  c.otherCollider = self->GetComponent<Collider2D>();
  return c;
}

// Reads the parameter, not the Fright state, so the answer does not depend on the animator having
// made its transition.
bool WorldTest::Scared(GameObject* grumo) { return grumo->GetComponent<Animator>()->GetBool("Scare"); }

}  // namespace grumo::world_test
