/*
 * Pins down when the engine calls components and when objects appear, vanish or can be found. Each
 * test builds objects in the fixture's engine, advances it with fixed-length ticks and compares
 * the shared Recorder journal with the exact expected sequence. Because that journal is static, it
 * is emptied before each test and again wherever earlier entries would blur the check. Later tests
 * cover messages, scene loading, lookup and transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/TestComponents.h"

namespace eng::test {
namespace {

// Shorter than the 0.02 s physics step, so a frame runs either no step or one. The expected
// journals depend on how many ticks came before: after one tick 0.0167 s is stored, after two
// 0.0333 s, which pays for one step and leaves 0.0133 s.
constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::journal.clear();
    Log::SetEcho(false);
  }
  // The journal is cleared as a whole, so entries of objects made earlier go too. Tests that need
  // the Awake and Enable entries therefore add the component themselves.
  Recorder* Make(const std::string& label, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(label, parent);
    auto* r = o->AddComponent<Recorder>();
    r->label = label;
    Recorder::journal.clear();  // Awake ran before the label was set
    return r;
  }
  std::vector<std::string>& J() { return Recorder::journal; }
  Engine engine;
};

TEST_F(LifecycleTest, AwakeAtCreationStartBeforeFirstFrameThenUpdates) {
  // The label stays at its default "r", since Awake and Enable are journaled inside AddComponent,
  // before a caller could set another.
  GameObject* o = engine.CreateObject("a");
  o->AddComponent<Recorder>();
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:Enable"}));
  J().clear();
  engine.Tick(kFrame);
  // 1/60 s accumulates no full 0.02 s physics step yet.
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Start", "r:Update"}));
  J().clear();
  engine.Tick(kFrame);
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Fixed", "r:Update"}));
}

TEST_F(LifecycleTest, SixtyFramesMakeFiftyPhysicsSteps) {
  Make("a");
  // 60 frames of 1/60 s add up to 1 s, and 1 s / 0.02 s gives 50 steps. Time left over from a
  // frame must carry into the next for this to hold.
  for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
  EXPECT_EQ(std::count(J().begin(), J().end(), "a:Fixed"), 50);
  EXPECT_EQ(std::count(J().begin(), J().end(), "a:Update"), 60);
}

TEST_F(LifecycleTest, StartFollowsExecutionOrderThenSceneOrder) {
  Make("plain1");
  // Created second but expected first: its order of -10 outranks creation order, which decides
  // just between the two plain recorders.
  GameObject* o = engine.CreateObject("early");
  o->AddComponent<EarlyRecorder>()->label = "early";
  Make("plain2");
  J().clear();
  engine.Tick(kFrame);
  std::vector<std::string> starts;
  for (auto& s : J())
    if (s.ends_with(":Start")) starts.push_back(s);
  EXPECT_EQ(starts, (std::vector<std::string>{"early:Start", "plain1:Start", "plain2:Start"}));
}

// Spawns another object from inside Update.
class Spawner : public Component {
  ENG_COMPONENT(Spawner)
 public:
  void Update(float) override {
    // Without this guard every frame would add another child and the journal of the second tick
    // would change.
    if (spawned) return;
    spawned = true;
    auto* r = gameObject()->engine().CreateObject("child")->AddComponent<Recorder>();
    r->label = "spawned";
    // Marks the moment creation has returned, so the journal shows that the child's Awake and
    // Enable ran within the call and its Start did not.
    Recorder::journal.push_back("after-spawn");
  }
  bool spawned = false;

 private:
  static void Reflect(TypeBuilder<Spawner>&) {}
};
ENG_REGISTER(Spawner)

TEST_F(LifecycleTest, ObjectBuiltDuringFrameStartsBeforeItsFirstFrameNotMidCallback) {
  engine.CreateObject("s")->AddComponent<Spawner>();
  engine.Tick(kFrame);
  // The spawned recorder got Awake (label set afterwards, so "r"), no Start yet.
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:Enable", "after-spawn"}));
  J().clear();
  engine.Tick(kFrame);
  // Stops the test before the index below could read an empty journal. The second tick must begin
  // with the child's Start, ahead even of the physics step due in that frame.
  ASSERT_GE(J().size(), 2u);
  EXPECT_EQ(J()[0], "spawned:Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAfterTheFrameAndHandlesGoNull) {
  Recorder* r = Make("a");
  GameObject* o = r->gameObject();
  Handle<GameObject> h(o);
  Ref<Recorder> ref(r);
  // Gets Start out of the way and stores 1/60 s, which is why the next tick's journal opens with a
  // physics step.
  engine.Tick(kFrame);
  engine.Destroy(o);
  EXPECT_EQ(h.get(), o) << "still there until the frame ends";
  J().clear();
  engine.Tick(kFrame);
  // The doomed object still gets its full last frame; Disable and then Destroy follow its Update.
  EXPECT_EQ(J(), (std::vector<std::string>{"a:Fixed", "a:Update", "a:Disable", "a:Destroy"}));
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsTime) {
  Recorder* r = Make("a");
  Handle<GameObject> h(r->gameObject());
  engine.Destroy(r->gameObject(), 0.5f);
  // 0.5 s is 30 frames. After 29 ticks about 0.483 s have passed and the object must live; the two
  // ticks after that leave one frame of slack for float rounding at the boundary.
  for (int i = 0; i < 29; ++i) engine.Tick(kFrame);
  EXPECT_TRUE(h.get());
  engine.Tick(kFrame);
  engine.Tick(kFrame);
  EXPECT_FALSE(h.get());
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndReusedSlotsDoNotRevive) {
  Recorder* p = Make("p");
  Recorder* c = Make("c", p->gameObject());
  Handle<GameObject> hc(c->gameObject());
  engine.Destroy(p->gameObject());
  engine.Tick(kFrame);
  EXPECT_FALSE(hc.get());
  // A new object may take over the slot of a destroyed one, so a stale handle has to stay null and
  // not resolve to the newcomer.
  GameObject* fresh = engine.CreateObject("fresh");
  EXPECT_NE(hc.get(), fresh);
  EXPECT_FALSE(hc.get());
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallbacksAndAwakeOnFirstActivation) {
  GameObject* parent = engine.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = engine.CreateObject("child", parent);
  auto* r = child->AddComponent<Recorder>();
  EXPECT_TRUE(J().empty()) << "no Awake while inactive in the hierarchy";
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(engine.Find("child"), nullptr);
  // Two ticks, so that a physics step also falls due and would show up if inactive objects were
  // called.
  engine.Tick(kFrame);
  engine.Tick(kFrame);
  EXPECT_TRUE(J().empty());
  EXPECT_FALSE(parent->SendMessage("Hit"));
  // Activating the parent runs the child's Awake and Enable before SetActive returns, hence they
  // carry the old label "r" although it changes on the next line.
  parent->SetActive(true);
  r->label = "c";
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:Enable"}));
  J().clear();
  engine.Tick(kFrame);
  EXPECT_EQ(J().front(), "c:Start");
  // Disable is journaled at once too, with no tick in between.
  parent->SetActive(false);
  EXPECT_EQ(J().back(), "c:Disable");
}

TEST_F(LifecycleTest, SendMessageReachesOnlyComponentsWithTheOperation) {
  GameObject* o = engine.CreateObject("o");
  auto* a = o->AddComponent<Recorder>();
  // Sits between the two recorders and has no "Hit", so it must be skipped without ending the
  // delivery.
  o->AddComponent<Spawner>();
  auto* b = o->AddComponent<Recorder>();
  GameObject* child = engine.CreateObject("child", o);
  auto* c = child->AddComponent<Recorder>();
  EXPECT_TRUE(o->SendMessage("Hit"));
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 1);
  EXPECT_EQ(c->hits, 0) << "children are not reached";
  EXPECT_FALSE(o->SendMessage("NoSuchOperation"));
  Value args[] = {Value(2), Value(3)};
  Value result;
  ASSERT_TRUE(a->Invoke("AddTo", args, &result));
  // 2 + 3 plus the one hit counted above gives 6, which proves the call ran on this very instance.
  EXPECT_EQ(result, Value(6));
  // A string where an int is expected makes the call fail; it is not converted.
  Value wrong[] = {Value("x"), Value(3)};
  EXPECT_FALSE(a->Invoke("AddTo", wrong, &result));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
  Make("a");
  Recorder* b = Make("b");
  engine.Tick(kFrame);
  b->gameObject()->SetActive(false);
  // Drops b's Disable entry, so what remains comes from the pause alone.
  J().clear();
  engine.NotifyPause(true);
  EXPECT_EQ(J(), (std::vector<std::string>{"a:Pause"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndBuildsTheNewScene) {
  Recorder* keep = Make("keep");
  engine.DontDestroyOnLoad(keep->gameObject());
  Recorder* gone = Make("gone");
  Handle<GameObject> hGone(gone->gameObject());
  std::string built;
  engine.SetSceneBuilder([&](Engine& e, const std::string& n) {
    built = n;
    e.CreateObject("new-" + n);
    return true;
  });
  // Only requests the load. The tick below removes the old objects, runs the builder and changes
  // the scene name.
  engine.LoadScene("Lobby");
  EXPECT_TRUE(hGone.get()) << "loads happen at the end of the frame";
  engine.Tick(kFrame);
  EXPECT_EQ(built, "Lobby");
  EXPECT_EQ(engine.sceneName(), "Lobby");
  EXPECT_FALSE(hGone.get());
  EXPECT_TRUE(engine.Find("keep"));
  EXPECT_TRUE(engine.Find("new-Lobby"));
}

TEST_F(LifecycleTest, FindByTagAndPathSeeActiveObjectsOnly) {
  GameObject* a = engine.CreateObject("A");
  GameObject* b = engine.CreateObject("B", a);
  b->tag = "Grumo";
  GameObject* c = engine.CreateObject("C");
  c->tag = "Grumo";
  EXPECT_EQ(engine.FindGameObjectsWithTag("Grumo").size(), 2u);
  EXPECT_EQ(engine.Find("A/B"), b);
  // Turning A off hides B as well, though B's own flag is untouched; FindAny ignores activity and
  // still returns it.
  a->SetActive(false);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Grumo"), std::vector<GameObject*>{c});
  EXPECT_EQ(engine.Find("A/B"), nullptr);
  EXPECT_EQ(engine.FindAny("A/B"), b);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPoseOnReparent) {
  GameObject* p = engine.CreateObject("p");
  p->transform().SetPosition({2, 3});
  p->transform().SetLocalRotation(90);
  p->transform().SetLocalScale({2, 2});
  GameObject* c = engine.CreateObject("c", p);
  c->transform().SetLocalPosition({1, 0});
  // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
  // (2, 3), giving (2, 5).
  Vec2 w = c->transform().position();
  EXPECT_NEAR(w.x, 2, 1e-5);
  EXPECT_NEAR(w.y, 5, 1e-5);
  auto before = c->transform().version();
  p->transform().Translate({1, 0});
  EXPECT_GT(c->transform().version(), before) << "a parent's move counts as the child's change";
  // Detaching must rewrite the local values so the world pose stays: x is 3 after the parent's
  // move by 1, and the scale of 2 inherited from the parent is kept.
  c->transform().SetParent(nullptr);
  EXPECT_NEAR(c->transform().position().x, 3, 1e-5);
  EXPECT_NEAR(c->transform().position().y, 5, 1e-5);
  EXPECT_NEAR(c->transform().lossyScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace eng::test
