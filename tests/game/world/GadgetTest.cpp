/*
 * Runs the stage's gadgets (balloons, bubbles, taps, fans, shuttles, lids and switches) from their
 * templates and checks their timing, the tags they react to and what they leave behind. A test
 * places a gadget with Kit, lets a frame pass where start-up matters, then drives it through Hit
 * or elapsed time and reads components, counts or sounds. Heard gives the sounds made since it was
 * last asked, so a call whose result is ignored clears earlier ones. Where an object may vanish, a
 * Handle taken beforehand tells whether it still exists.
 */
#include "StructureScene.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/world/CAutoLid.h"
#include "game/world/CAutoLidSwitch.h"
#include "game/world/CBalloon.h"
#include "game/world/CBubble.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CFan.h"
#include "game/world/CRoundTrip.h"

namespace grumo::world_test {
namespace {

using Names = std::vector<std::string>;

class GadgetTest : public StructureTest {
 protected:
  // Rounds to the nearest frame: 1.05 s becomes 63 frames, and adding 0.5 before the cut keeps a
  // float error from losing one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  GameObject* Floor(float top, const std::string& tag = "Ground") {
    GameObject* f = engine->CreateObject("Floor");
    f->tag = tag;
    f->transform().SetPosition({0, top - 0.5f});
    f->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    return f;
  }
  static bool FlagSet(GameObject* g, const std::string& flag) { return g->GetComponent<Animator>()->GetBool(flag); }
};

TEST_F(GadgetTest, BalloonShowsOneLookFloatsItsTimeThenPopsFallsAndGoes) {
  // The look is drawn at random, so six balloons are tried. Each must show exactly one look, the
  // one randomNum points to.
  for (int i = 0; i < 6; ++i) {
    GameObject* b = Kit("World/Balloon", {0, 2});
    Frames(1);
    auto* balloon = b->GetComponent<CBalloon>();
    int shown = 0;
    for (auto& look : balloon->_balloons) shown += look.get()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(balloon->_balloons[static_cast<size_t>(balloon->randomNum)].get()->activeSelf());
    engine->DestroyImmediate(b);
  }
  GameObject* b = Kit("World/Balloon", {0, 2});
  auto* balloon = b->GetComponent<CBalloon>();
  // Set before the first frame, so the balloon's whole life is timed by it.
  balloon->_destroyTime = 2;
  Frames(1);
  Hit(b, Tool(1));
  EXPECT_TRUE(FlagSet(b, "NoIdle"));
  Hit(b, Other("Ground"));  // not in its list: nothing more
  // This stops just short of the 2 s life, and the 0.2 s step further down crosses its end.
  Seconds(1.9f);
  auto* body = b->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->gravityScale(), 0) << "a contact never shortens its life";
  EXPECT_TRUE(b->GetComponent<Collider2D>()->enabled());
  Seconds(0.2f);
  // Popping does not remove the balloon yet. Gravity makes it fall, and the disabled collider lets
  // it pass through whatever is below while the Destroy state plays.
  EXPECT_EQ(body->gravityScale(), 1);
  EXPECT_FALSE(b->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(b->GetComponent<Animator>()->IsInState("Destroy"));
  Handle<GameObject> h(b);
  // The two checks fall about 0.8 s and 1.2 s after the pop, so the removal lies between them.
  Seconds(0.7f);
  EXPECT_TRUE(h.get());
  Seconds(0.4f);
  EXPECT_FALSE(h.get());
}

// Balloon and bubble react to the same tags, so each tag is tried on both. Ground has no effect
// although Roof and Wall do, and DestroyBgObject stops the idling while MovingBgObject does not.
TEST_F(GadgetTest, BalloonIdlesOnUntilOneOfItsTagsTouchesIt) {
  struct Case {
    const char* tag;
    bool stops;
  };
  for (Case k : {Case{"Bullet", true}, Case{"Grumo", true}, Case{"Roof", true}, Case{"Wall", true},
                 Case{"MovingObject", true}, Case{"DestroyObject", true}, Case{"DestroyBgObject", true},
                 Case{"Ground", false}, Case{"MovingBgObject", false}, Case{"DropObject", false}}) {
    SCOPED_TRACE(k.tag);
    for (const char* name : {"World/Balloon", "World/Bubble"}) {
      // A new gadget for each case keeps a flag set by one tag from showing up under the next.
      GameObject* b = Kit(name, {0, 2});
      Frames(1);
      Hit(b, Other(k.tag));
      EXPECT_EQ(FlagSet(b, "NoIdle"), k.stops) << name;
      engine->DestroyImmediate(b);
    }
  }
}

// A popped balloon falls with gravity 1, but a bubble gets -0.1, which accelerates it upwards. Its
// vertical speed is therefore positive a few frames later.
TEST_F(GadgetTest, BubblePopsIntoAnUpwardDrift) {
  GameObject* b = Kit("World/Bubble", {0, 0});
  b->GetComponent<CBubble>()->_destroyTime = 1;
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(b->GetComponent<Rigidbody2D>()->gravityScale(), -0.1f);
  EXPECT_FALSE(b->GetComponent<Collider2D>()->enabled());
  Frames(10);
  EXPECT_GT(b->GetComponent<Rigidbody2D>()->velocity().y, 0);
  Handle<GameObject> h(b);
  // By the end of this step about 2.2 s have passed, more than a second after the pop at 1 s.
  Seconds(1.0f);
  EXPECT_FALSE(h.get());
}

TEST_F(GadgetTest, MachineAndTapMakeTheirFirstAfterOneWholePeriod) {
  GameObject* machine = Kit("World/BalloonMachine", {-1, -2});
  GameObject* tap = Kit("World/Tap", {1, 2});
  // These must match the periods in the templates. The checks straddle them: no drop at 1.4 s and
  // one at 1.55 s, no balloon at 3.85 s and one at 4.05 s, then a second balloon at 8.05 s.
  const float balloonPeriod = 4, dropPeriod = 1.5f;
  Seconds(dropPeriod - 0.1f);
  EXPECT_EQ(CountNamed("WaterDrop"), 0);
  Seconds(0.15f);
  ASSERT_EQ(CountNamed("WaterDrop"), 1);
  // Only x is compared, since the drop may already have fallen some way below the spout.
  EXPECT_EQ(Named("WaterDrop")[0]->transform().position().x, tap->transform().Find("Spout")->position().x);
  Seconds(balloonPeriod - dropPeriod - 0.2f);
  EXPECT_EQ(CountNamed("Balloon"), 0);
  Seconds(0.2f);
  ASSERT_EQ(CountNamed("Balloon"), 1);
  EXPECT_EQ(Named("Balloon")[0]->transform().position().y, machine->transform().Find("Nozzle")->position().y);
  Seconds(balloonPeriod);
  // A count of 2 also needs the first balloon to be alive still, about four seconds after it was
  // made.
  EXPECT_EQ(CountNamed("Balloon"), 2);
}

TEST_F(GadgetTest, WaterDropSplashesOnlyOnItsTagsIntoPiecesThatLastASecondAndAHalf) {
  GameObject* drop = Kit("World/WaterDrop", {0, 0});
  // None of these tags is one the drop reacts to, so a single drop can take all the hits and must
  // survive them.
  for (const char* tag : {"Untagged", "Item", "Chick", "RoundTripBlock", "DestroyBgObject"}) Hit(drop, Other(tag));
  EXPECT_EQ(CountNamed("Water_Splash"), 0);
  EXPECT_FALSE(GoneAfterAFrame(drop));
  // The number of splash pieces is random, 2 or 3, so eight drops are tried. Even rounds strike a
  // Grumo and odd ones the ground.
  for (int i = 0; i < 8; ++i) {
    GameObject* d = Kit("World/WaterDrop", {0, 0});
    Hit(d, Other(i % 2 ? "Ground" : "Grumo"));
    Hit(d, Other("Wall"));  // one splash per drop
    const int n = CountNamed("Water_Splash");
    EXPECT_TRUE(n == 2 || n == 3) << n;
    EXPECT_EQ(Heard(), Names{"waterDestroy"});
    EXPECT_TRUE(GoneAfterAFrame(d));
    // With the frame already spent on the drop's removal, the pieces are checked at about 1.42 s
    // and again at about 1.57 s, on both sides of their 1.5 s life.
    Seconds(1.4f);
    EXPECT_EQ(CountNamed("Water_Splash"), n);
    Seconds(0.15f);
    EXPECT_EQ(CountNamed("Water_Splash"), 0);
  }
}

TEST_F(GadgetTest, FanPushesSidewaysOnlyWhileOnAndEveryToolHitSwitchesIt) {
  GameObject* fan = Kit("World/Fan", {-2, 0});
  auto* f = fan->GetComponent<CFan>();
  // Switched off before the first frame, so the bodies placed next start at rest whatever the
  // template sets.
  f->_fanOn = false;
  GameObject* grumo = Grumo("G", {0, 0.1f});
  GameObject* loose = Other("MovingBgObject", {0.8f, 0.1f});
  GameObject* block = Other("DestroyObject", {-0.6f, 0.1f});
  Frames(6);
  EXPECT_EQ(grumo->GetComponent<Rigidbody2D>()->velocity(), Vec2(0, 0)) << "off: nothing moves";
  Hit(fan, Tool(1));
  EXPECT_TRUE(f->_fanOn);
  EXPECT_TRUE(fan->GetComponent<Animator>()->IsInState("Off")) << "the trigger is seen at the next update";
  Frames(4);  // the force found in one step acts in the next
  EXPECT_TRUE(fan->GetComponent<Animator>()->IsInState("On"));
  const Vec2 v = grumo->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0);
  EXPECT_EQ(v.y, 0) << "only along the world's horizontal";
  EXPECT_GT(loose->GetComponent<Rigidbody2D>()->velocity().x, 0);
  EXPECT_EQ(block->GetComponent<Rigidbody2D>()->velocity().x, 0) << "blocks are not blown";
  Hit(fan, Tool(1));
  EXPECT_FALSE(f->_fanOn);
  Frames(3);  // the last push found while on still acts
  // Switching off ends the push, not the motion: the Grumo keeps the speed it has gained, so two
  // readings three frames apart must be equal.
  const Vec2 before = grumo->GetComponent<Rigidbody2D>()->velocity();
  Frames(3);
  EXPECT_EQ(grumo->GetComponent<Rigidbody2D>()->velocity(), before);
}

TEST_F(GadgetTest, ANegativeWindBlowsToTheLeft) {
  GameObject* fan = Kit("World/Fan_Left", {2, 0});
  EXPECT_LT(fan->GetComponent<CFan>()->windPower, 0);
  GameObject* grumo = Grumo("G", {0, 0.1f});
  Frames(3);
  // windDir is windPower along x and 0 along y, so the sign of windPower alone chooses the side.
  EXPECT_EQ(fan->GetComponent<CFan>()->windDir, Vec2(fan->GetComponent<CFan>()->windPower, 0));
  EXPECT_LT(grumo->GetComponent<Rigidbody2D>()->velocity().x, 0);
}

// The shuttle covers the same ground per second at any frame rate and turns
// back at each marker.
TEST_F(GadgetTest, ShuttleMovesTheSameAtAnyFrameRateAndTurnsAtItsMarkers) {
  float travelled[2] = {};
  const float rates[2] = {60, 120};
  for (int r = 0; r < 2; ++r) {
    GameObject* s = Kit("World/Shuttle", {0, 0});
    // Either rate plays one second, as 60 ticks of 1/60 s or 120 ticks of 1/120 s. With no markers
    // placed yet, nothing turns the shuttle back.
    const int frames = static_cast<int>(rates[r]);
    for (int i = 0; i < frames; ++i) engine->Tick(1.0f / rates[r]);
    // The shuttle sets out to the left, so x is negated to give a distance, expected to be 0.02 *
    // 60 = 1.2 units.
    travelled[r] = -s->transform().position().x;
    engine->DestroyImmediate(s);
  }
  EXPECT_NEAR(travelled[0], 0.02f * 60, 0.05f) << "speed is per 1/60 s";
  EXPECT_NEAR(travelled[1], travelled[0], 0.03f);

  GameObject* s = Kit("World/Shuttle", {0, 0});
  Kit("World/ShuttleMarker", {-1.5f, 0});
  Kit("World/ShuttleMarker", {1.5f, 0});
  auto* trip = s->GetComponent<CRoundTrip>();
  float minX = 0, maxX = 0;
  int turns = 0;
  bool last = trip->goLeft;
  // Six seconds at 1.2 units per second cover 7.2 units. A shuttle turning at 1.2 on either side,
  // for instance, needs 1.2 + 2.4 + 2.4 = 6 units to reach its third turn.
  for (int i = 0; i < 60 * 6; ++i) {
    Frames(1);
    const float x = s->transform().position().x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    // Remembering the new direction along with the count makes each reversal count once.
    if (trip->goLeft != last) ++turns, last = trip->goLeft;
  }
  EXPECT_GE(turns, 3);
  EXPECT_GT(minX, -1.5f) << "turns before passing the left marker";
  EXPECT_LT(maxX, 1.5f);
  EXPECT_LT(minX, -0.5f);
  EXPECT_GT(maxX, 0.5f);
}

TEST_F(GadgetTest, TwoSwitchHitsBringEveryLidAndTheSwitchBack) {
  GameObject* a = Kit("World/Lid", {-1, 0});
  GameObject* b = Kit("World/Lid", {1, 0});
  GameObject* doorA = a->transform().Find("Door")->gameObject();
  GameObject* doorB = b->transform().Find("Door")->gameObject();
  // One lid starts open to show that the switch inverts each lid instead of giving all of them the
  // same state.
  doorB->GetComponent<CAutoLid>()->_open = true;
  GameObject* sw = Kit("World/LidSwitch", {0, -2});
  // The lids are placed before this frame, in which the switch fills its list; nothing in the test
  // hands them over.
  Frames(1);
  auto* s = sw->GetComponent<CAutoLidSwitch>();
  ASSERT_EQ(s->autoLids.size(), 2u);
  // Forty frames give the doors time to finish sliding, so their positions can be compared with
  // the end points.
  Frames(40);
  EXPECT_NEAR(doorA->transform().localPosition().y, 0, 1e-4f);
  EXPECT_GT(doorB->transform().localPosition().y, 0.5f) << "a lid placed open shows open";
  Heard();

  Hit(sw, Tool(1));
  EXPECT_TRUE(s->switchOn);
  EXPECT_TRUE(doorA->GetComponent<CAutoLid>()->_open);
  EXPECT_FALSE(doorB->GetComponent<CAutoLid>()->_open);
  // One sound for each lid that moves, whether it opens or closes.
  EXPECT_EQ(Heard(), (Names{"elevatorDestroy", "elevatorDestroy"}));
  Frames(40);
  EXPECT_GT(doorA->transform().localPosition().y, 0.5f);
  EXPECT_NEAR(doorB->transform().localPosition().y, 0, 1e-4f) << "lids that started apart stay opposite";
  EXPECT_TRUE(sw->transform().Find("On")->gameObject()->activeSelf());

  Hit(sw, Other("Grumo"));
  EXPECT_TRUE(s->switchOn) << "only tools flip it";
  Hit(sw, Tool(1));
  Frames(40);
  EXPECT_FALSE(s->switchOn);
  EXPECT_FALSE(doorA->GetComponent<CAutoLid>()->_open);
  EXPECT_TRUE(doorB->GetComponent<CAutoLid>()->_open);
  EXPECT_NEAR(doorA->transform().localPosition().y, 0, 1e-4f);
  EXPECT_GT(doorB->transform().localPosition().y, 0.5f);
  EXPECT_TRUE(sw->transform().Find("Off")->gameObject()->activeSelf());
}

TEST_F(GadgetTest, ASwitchSkipsLidsThatNoLongerExist) {
  GameObject* a = Kit("World/Lid", {-1, 0});
  GameObject* b = Kit("World/Lid", {1, 0});
  GameObject* sw = Kit("World/LidSwitch", {0, -2});
  Frames(1);
  GameObject* doorA = a->transform().Find("Door")->gameObject();
  // The damage breaks the door after the switch has made its list, and the next frame removes it.
  // The switch must then pass over the missing lid and still move the other one.
  doorA->GetComponent<CDestroyObject>()->EtcDamage(100);
  Frames(1);
  // Discards the sounds made so far, so that only those of the lids moved by the hit remain to be
  // compared.
  Heard();
  Hit(sw, Tool(1));
  EXPECT_TRUE(b->transform().Find("Door")->gameObject()->GetComponent<CAutoLid>()->_open);
  EXPECT_EQ(Heard(), Names{"elevatorDestroy"}) << "one lid moved";
}

TEST_F(GadgetTest, TimedRemovalGoesAfterItsDelay) {
  GameObject* c = Kit("World/TimedCrate", {0, 0});
  Handle<GameObject> h(c);
  // The checks at 7.9 s and 8.1 s place the removal at about 8 s.
  Seconds(7.9f);
  EXPECT_TRUE(h.get());
  Seconds(0.2f);
  EXPECT_FALSE(h.get());
}

TEST_F(GadgetTest, GadgetsWithoutThePartsTheyNeedAreRejectedAtLoad) {
  struct Case {
    const char* name;
    const char* json;
    const char* problem;
  };
  // Each row leaves out one needed part and gives words its report must contain. Wood_Square is a
  // template that loads elsewhere; it fails here because the hook needs a CDropObject to hang.
  const Case cases[] = {
      {"FanNoArea", R"({"name": "F", "components": [{"type": "BoxCollider2D"}, {"type": "CFan"}]})", "trigger area"},
      {"HookNoJoint",
       R"({"name": "H", "components": [{"type": "CHingeJoint", "_hangPrefab": "templates/World/FlowerPot"}]})",
       "HingeJoint2D"},
      {"HookHangsNothing",
       R"({"name": "H", "components": [{"type": "HingeJoint2D"},
          {"type": "CHingeJoint", "_hangPrefab": "templates/World/Wood_Square"}]})",
       "CDropObject"},
      {"ShuttleNoArea", R"({"name": "S", "components": [{"type": "CRoundTrip"}]})", "trigger area"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Drained before loading, so that the last line read below is the report of this case.
    Log::Drain();
    std::string file = std::string("inline/") + k.name;
    // The template is built straight from JSON under a made-up file name, which lets the test
    // check that the report names the file it came from.
    auto tpl = std::make_shared<Template>(file + ".json", json::parse(k.json));
    EXPECT_EQ(Instantiate(tpl.get(), {0, 0}), nullptr);
    ASSERT_FALSE(Log::History().empty());
    const std::string& line = Log::History().back();
    EXPECT_NE(line.find(file + ".json"), std::string::npos) << line;
    EXPECT_NE(line.find(k.problem), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace grumo::world_test
