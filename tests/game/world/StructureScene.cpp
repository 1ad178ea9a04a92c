/*
 * Supplies the scene helpers behind the structure tests. SetUp wires a sound manager to one audio
 * source per field, so that effects can be checked by name through Heard. Kit and Tool create
 * objects, and Hit hands a made-up contact straight to an object's components, so its effects can
 * be read without a physics step. Heard empties the record of plays when called, so a test calls
 * it once before the action it wants to listen to.
 */
#include "StructureScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/tools/CBulletCommon.h"

namespace grumo::world_test {

void StructureTest::SetUp() {
  WorldTest::SetUp();
  // The preference is set before the manager is finished, so it starts with effects on.
  PlayerPrefs::SetInt("gdSound", 1);
  GameObject* go = engine->CreateObject("GameSoundManager");
  // The manager stays in its building state until FinishBuild, so its source fields are filled
  // before it starts up.
  go->MarkBuilding();
  sounds = static_cast<CGameSoundManager*>(go->AddComponentDeferred(std::make_unique<CGameSoundManager>()));
  for (const FieldInfo& f : CGameSoundManager::StaticType().fields) {
    // This field is not an audio source, so it gets no child object.
    if (f.name == "soundOnOff") continue;
    GameObject* child = engine->CreateObject(f.name, go);
    child->MarkBuilding();
    auto* src = static_cast<AudioSource*>(child->AddComponentDeferred(std::make_unique<AudioSource>()));
    // The material clips are the ones this world plays.
    if (f.name.ends_with("Destroy")) src->SetClip(f.name);
    f.set(*sounds, Value(ObjectRefValue{src->id()}));
  }
  engine->FinishBuild(go);
  Heard();
}

GameObject* StructureTest::Kit(const std::string& name, Vec2 at) {
  // A missing template fails the test by name and gives the caller null.
  auto tpl = Template::Load("templates/" + name);
  EXPECT_TRUE(tpl) << name;
  return tpl ? Instantiate(tpl.get(), at) : nullptr;
}

GameObject* StructureTest::Tool(int objectDamage, int damage, Vec2 at) {
  GameObject* t = engine->CreateObject("Tool");
  t->tag = "Bullet";
  t->transform().SetPosition(at);
  t->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  t->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  auto* common = t->AddComponent<CBulletCommon>();
  common->SetEnabled(false);  // a stand-in: no flight, timers or turn of its own
  common->_objectDamage = objectDamage;
  common->_damage = damage;
  return t;
}

// The contact is described from the side of self, so the "other" members of Collision2D hold
// self's own body and collider. The velocity is set on the body before the handlers run, because
// they may read their speed from it; without a body it is ignored.
void StructureTest::Hit(GameObject* self, GameObject* other, Vec2 velocity) {
  Collision2D c;
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  if (c.otherRigidbody) c.otherRigidbody->SetVelocity(velocity);
  c.gameObject = other;
  c.rigidbody = other->GetComponent<Rigidbody2D>();
  c.collider = other->GetComponent<Collider2D>();
  c.otherCollider = self->GetComponent<Collider2D>();
  // Every component of the object hears it, as a real contact reaches them.
  for (const auto& comp : self->components()) comp->OnCollisionEnter2D(c);
}

std::vector<std::string> StructureTest::Heard() {
  // Plays are taken out of the audio system, so a second call in a row returns nothing. Muted ones
  // are dropped as well.
  std::vector<std::string> out;
  for (auto& p : engine->EnsureSubsystem<AudioSystem>().TakePlays())
    if (!p.muted) out.push_back(p.source);
  return out;
}

bool StructureTest::GoneAfterAFrame(GameObject* g) {
  // The object may be freed during the frame, so the answer comes from a handle and g must not be
  // used after a true result.
  Handle<GameObject> h(g);
  Frames(1);
  return !h.get();
}

std::vector<GameObject*> StructureTest::Named(const std::string& name) const {
  std::vector<GameObject*> out;
  // Objects already marked for destruction are skipped, so counts are right even before the frame
  // ends.
  for (GameObject* g : engine->Objects())
    if (g->name == name && !g->isDestroying()) out.push_back(g);
  return out;
}

std::vector<std::string> StructureTest::Shown(GameObject* o) {
  std::vector<std::string> out;
  // Looks at each child's own active flag, so a child counts as shown even under a hidden parent.
  for (Transform* c : o->transform().children())
    if (c->gameObject()->activeSelf()) out.push_back(c->gameObject()->name);
  return out;
}

}  // namespace grumo::world_test
