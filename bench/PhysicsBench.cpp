// A box pyramid stepped through the engine (objects, a component with an empty
// FixedUpdate and a contact handler on every box) against a bare b2World with
// the same bodies, built in the same order so both simulate the same motion.
// Prints per-step times of both and their ratio (goal: at most 1.25).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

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
