// A box pyramid stepped through the engine (objects, a component with an empty
// FixedUpdate and a contact handler on every box) against a bare b2World with
// the same bodies, built in the same order so both simulate the same motion.
// Prints per-step times of both and their ratio (goal: at most 1.25).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"

// Counts C++ allocations while armed, to show that a steady step allocates
// nothing on the engine side (Box2D's own allocator is not counted).
namespace {
std::atomic<bool> countAllocs{false};
std::atomic<long long> allocs{0};
}  // namespace

// GCC cannot see that these pair with the malloc above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (countAllocs.load(std::memory_order_relaxed)) allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace eng;

constexpr float kDt = 0.02f;
constexpr int kSteps = 200;  // four seconds: the pyramid settles but is still busy
constexpr float kDensity = 5, kFriction = 0.6f;

class PyramidBox : public Component {
  ENG_COMPONENT(PyramidBox)
 public:
  int touches = 0;
  void FixedUpdate(float) override {}
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (c.gameObject) ++touches;
  }

 private:
  static void Reflect(TypeBuilder<PyramidBox>&) {}
};
ENG_REGISTER(PyramidBox)

template <class F>
void ForEachBox(int rows, F place) {
  b2Vec2 x(-7.0f, 0.75f);
  const b2Vec2 dx(0.5625f, 1.25f), dy(1.125f, 0.0f);
  for (int i = 0; i < rows; ++i) {
    b2Vec2 y = x;
    for (int j = i; j < rows; ++j) {
      place(Vec2{y.x, y.y});
      y += dy;
    }
    x += dx;
  }
}

struct EngineScene {
  Engine engine;
  std::vector<GameObject*> boxes;
  explicit EngineScene(int rows) {
    engine.EnsureSubsystem<PhysicsWorld>();
    GameObject* ground = engine.CreateObject("Ground");
    ground->tag = "Ground";
    ground->transform().SetPosition({0, -0.5f});
    auto* g = ground->AddComponent<BoxCollider2D>();
    g->SetSize({80, 1});
    g->SetFriction(kFriction);
    ForEachBox(rows, [&](Vec2 p) {
      GameObject* o = engine.CreateObject("Box");
      o->transform().SetPosition(p);
      o->AddComponent<Rigidbody2D>();
      auto* c = o->AddComponent<BoxCollider2D>();
      c->SetDensity(kDensity);
      c->SetFriction(kFriction);
      o->AddComponent<PyramidBox>();
      boxes.push_back(o);
    });
  }
  void Step() { engine.Tick(kDt); }
};

// The same bodies and fixtures, created in the order the engine creates them
// (anchor body, box bodies, ground body; then ground and box fixtures).
struct BareScene {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> boxes;
  explicit BareScene(int rows) {
    b2BodyDef anchor;
    world.CreateBody(&anchor);
    ForEachBox(rows, [&](Vec2 p) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.x, p.y);
      def.angularDamping = 0.05f;
      boxes.push_back(world.CreateBody(&def));
    });
    b2BodyDef groundDef;
    groundDef.position.Set(0, -0.5f);
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(40, 0.5f);
    b2FixtureDef gf;
    gf.shape = &groundShape;
    gf.friction = kFriction;
    ground->CreateFixture(&gf);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (b2Body* b : boxes) {
      b2FixtureDef f;
      f.shape = &box;
      f.density = kDensity;
      f.friction = kFriction;
      b->CreateFixture(&f);
    }
  }
  void Step() { world.Step(kDt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations); }
};

template <class S>
double TimeSteps(S& scene, int steps) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) scene.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PyramidEngineVsBareBox2D(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  double engineTime = 0, bareTime = 0, drift = 0;
  double engineBest = 1e9, bareBest = 1e9;
  long long steadyAllocs = 0, touches = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    EngineScene eng(rows);
    BareScene bare(rows);
    // Allocations are counted over the second half, once the buffers of the
    // fresh world have grown to what the scene needs.
    auto run = [&](bool engineSide) {
      if (engineSide) {
        double t = TimeSteps(eng, kSteps / 2);
        countAllocs = true;
        t += TimeSteps(eng, kSteps - kSteps / 2);
        countAllocs = false;
        engineTime += t;
        engineBest = std::min(engineBest, t);
      } else {
        double t = TimeSteps(bare, kSteps);
        bareTime += t;
        bareBest = std::min(bareBest, t);
      }
    };
    double before = engineTime;
    run(engineFirst);
    run(!engineFirst);
    engineFirst = !engineFirst;
    state.SetIterationTime(engineTime - before);  // "Time": the engine's run of kSteps
    for (size_t i = 0; i < bare.boxes.size(); ++i) {
      Vec2 a = eng.boxes[i]->transform().position();
      b2Vec2 b = bare.boxes[i]->GetPosition();
      drift = std::max(drift, static_cast<double>(std::hypot(a.x - b.x, a.y - b.y)));
    }
    for (GameObject* o : eng.boxes) touches += o->GetComponent<PyramidBox>()->touches;
    steadyAllocs += allocs.exchange(0);
  }
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["boxes"] = static_cast<double>(rows * (rows + 1) / 2);
  state.counters["engine_ms"] = engineTime / steps * 1e3;
  state.counters["bare_ms"] = bareTime / steps * 1e3;
  state.counters["ratio"] = engineTime / bareTime;
  state.counters["ratio_best"] = engineBest / bareBest;  // least disturbed run of each
  state.counters["allocs_per_step"] = static_cast<double>(steadyAllocs) / (steps / 2);
  state.counters["touches_per_run"] = static_cast<double>(touches) / static_cast<double>(state.iterations());
  state.counters["max_drift"] = drift;  // 0: the engine simulated exactly what Box2D alone did
}
BENCHMARK(BM_PyramidEngineVsBareBox2D)
    ->Arg(20)
    ->Arg(40)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// --- collapse ------------------------------------------------------------------------
// A tower of the shipped block kit (wood, stone, glass and ice squares, wooden
// and steel planks, falling stones and iron trigger boxes, every one with its
// components) knocked down by one blast at its foot. Once the blast's frame
// has run (broken blocks gone, debris flying), the engine's Box2D world is
// copied body by body into a bare b2World, and both step the collapse side by
// side: per-step times of both, their ratio (goal: at most 1.25) and the
// allocations per step over the second half.
namespace {

// 2.8 s: the tower is down and its debris (3 s of life) still all there.
constexpr int kCollapseSteps = 140;

// Eight storeys of pillars (two squares high) under a floor of planks.
struct Tower {
  std::vector<std::pair<std::string, Vec2>> pieces;
  Tower() {
    const char* squares[] = {"World/Wood_Square", "World/Stone_Square", "World/Glass_Square", "World/Ice_Square"};
    float y = 0.25f;
    for (int storey = 0; storey < 8; ++storey) {
      for (int col = 0; col < 13; ++col) {
        const float x = -6.0f + static_cast<float>(col);
        const char* square = squares[(storey + col) % 4];
        if ((storey + col) % 7 == 3) square = "World/Falling_Stone";
        if ((storey * 13 + col) % 11 == 5) square = "World/Trigger_IronBox";
        pieces.emplace_back(square, Vec2{x, y});
        pieces.emplace_back(squares[(storey + col + 1) % 4], Vec2{x, y + 0.5f});
      }
      for (int p = 0; p < 12; ++p)
        pieces.emplace_back(p % 3 == 1 ? "World/Steel_Plank" : "World/Wood_Plank",
                            Vec2{-5.5f + static_cast<float>(p), y + 0.875f});
      y += 1.25f;
    }
  }
};

struct CollapseEngineScene {
  Engine engine;
  std::vector<Handle<GameObject>> blocks;
  explicit CollapseEngineScene(const Tower& tower) {
    engine.EnsureSubsystem<PhysicsWorld>();
    PlayerPrefs::SetInt("gdSound", 1);
    GameObject* sm = engine.CreateObject("GameSoundManager");
    sm->AddComponent<grumo::CGameSoundManager>();  // no sources: plays nothing, and nothing logs its absence
    GameObject* ground = engine.CreateObject("Ground");
    ground->tag = "Ground";
    ground->transform().SetPosition({0, -0.5f});
    auto* g = ground->AddComponent<BoxCollider2D>();
    g->SetSize({80, 1});
    g->SetFriction(0.8f);
    for (auto& [name, at] : tower.pieces) {
      auto tpl = Template::Load("templates/" + name);
      blocks.emplace_back(tpl ? Instantiate(tpl.get(), at) : nullptr);
    }
    engine.Tick(kDt);  // starts and a first step: the tower stands
    Vec2 dir;
    std::vector<Ref<Collider2D>> found;
    grumo::Blast(grumo::BlastArea::At({0, 0.5f}, 2.2f, 0, 10), dir, found);
    engine.Tick(kDt);  // broken blocks go, their debris takes its push
  }
  b2World& world() { return engine.GetSubsystem<PhysicsWorld>()->box2d(); }
  void Step() { engine.Tick(kDt); }
};

// Every body, fixture and joint of a world, rebuilt in creation order (Box2D
// lists them newest first) so the copy solves them in the same order.
struct CollapseBareScene {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> bodies;
  explicit CollapseBareScene(b2World& from) {
    std::vector<b2Body*> src;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) src.push_back(b);
    std::reverse(src.begin(), src.end());
    std::vector<std::pair<b2Body*, b2Body*>> map;
    for (b2Body* s : src) {
      b2BodyDef d;
      d.type = s->GetType();
      d.position = s->GetPosition();
      d.angle = s->GetAngle();
      d.linearVelocity = s->GetLinearVelocity();
      d.angularVelocity = s->GetAngularVelocity();
      d.linearDamping = s->GetLinearDamping();
      d.angularDamping = s->GetAngularDamping();
      d.gravityScale = s->GetGravityScale();
      d.fixedRotation = s->IsFixedRotation();
      d.bullet = s->IsBullet();
      d.awake = s->IsAwake();
      b2Body* b = world.CreateBody(&d);
      std::vector<b2Fixture*> fixtures;
      for (b2Fixture* f = s->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
      std::reverse(fixtures.begin(), fixtures.end());
      for (b2Fixture* f : fixtures) {
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.isSensor = f->IsSensor();
        b->CreateFixture(&fd);
      }
      b2MassData m;
      s->GetMassData(&m);
      b->SetMassData(&m);
      bodies.push_back(b);
      map.emplace_back(s, b);
    }
    auto copyOf = [&](b2Body* s) {
      for (auto& [a, b] : map)
        if (a == s) return b;
      return static_cast<b2Body*>(nullptr);
    };
    std::vector<b2Joint*> joints;
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
    std::reverse(joints.begin(), joints.end());
    for (b2Joint* j : joints) {
      if (j->GetType() != e_revoluteJoint) continue;
      b2RevoluteJointDef d;
      d.Initialize(copyOf(j->GetBodyA()), copyOf(j->GetBodyB()), j->GetAnchorA());
      world.CreateJoint(&d);
    }
  }
  void Step() { world.Step(kDt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations); }
};

void BM_CollapseEngineVsBareBox2D(benchmark::State& state) {
  Log::SetEcho(false);
  PlayerPrefs::ResetMemoryStore();
  Random::Seed(7);
  const Tower tower;
  double engineTime = 0, bareTime = 0, engineBest = 1e9, bareBest = 1e9, drift = 0;
  long long steadyAllocs = 0, bodies = 0, broken = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    auto eng = std::make_unique<CollapseEngineScene>(tower);
    CollapseBareScene bare(eng->world());
    bodies = eng->world().GetBodyCount();
    broken =
        std::count_if(eng->blocks.begin(), eng->blocks.end(), [](const Handle<GameObject>& o) { return !o.get(); });
    auto run = [&](bool engineSide) {
      if (engineSide) {
        double t = TimeSteps(*eng, kCollapseSteps / 2);
        countAllocs = true;
        t += TimeSteps(*eng, kCollapseSteps - kCollapseSteps / 2);
        countAllocs = false;
        engineTime += t;
        engineBest = std::min(engineBest, t);
      } else {
        double t = TimeSteps(bare, kCollapseSteps);
        bareTime += t;
        bareBest = std::min(bareBest, t);
      }
    };
    double before = engineTime;
    run(engineFirst);
    run(!engineFirst);
    engineFirst = !engineFirst;
    state.SetIterationTime(engineTime - before);
    // Bodies keep their creation order on both sides while none is removed.
    size_t i = 0;
    for (b2Body* b = eng->world().GetBodyList(); b; b = b->GetNext()) ++i;
    if (i == bare.bodies.size()) {
      std::vector<b2Body*> mine;
      for (b2Body* b = eng->world().GetBodyList(); b; b = b->GetNext()) mine.push_back(b);
      std::reverse(mine.begin(), mine.end());
      for (size_t k = 0; k < mine.size(); ++k) {
        b2Vec2 d = mine[k]->GetPosition() - bare.bodies[k]->GetPosition();
        drift = std::max(drift, static_cast<double>(d.Length()));
      }
    }
    steadyAllocs += allocs.exchange(0);
  }
  const double steps = static_cast<double>(state.iterations()) * kCollapseSteps;
  state.counters["blocks"] = static_cast<double>(tower.pieces.size());
  state.counters["bodies"] = static_cast<double>(bodies);
  state.counters["broken"] = static_cast<double>(broken);
  state.counters["engine_ms"] = engineTime / steps * 1e3;
  state.counters["bare_ms"] = bareTime / steps * 1e3;
  state.counters["ratio"] = engineTime / bareTime;
  state.counters["ratio_best"] = engineBest / bareBest;
  state.counters["allocs_per_step"] = static_cast<double>(steadyAllocs) / (steps / 2);
  state.counters["max_drift"] = drift;
}
BENCHMARK(BM_CollapseEngineVsBareBox2D)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
