#include "StructureScene.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CDestroyTrigger.h"
#include "game/world/CMDestroyObject.h"
#include "tests/support/GameTest.h"

namespace grumo::world_test {
namespace {

using Names = std::vector<std::string>;

CDestroyObject* Block(GameObject* g, int maxHp) {
  auto* b = g->GetComponent<CDestroyObject>();
  b->_maxHp = b->curHp = maxHp;
  return b;
}

struct StepCase {
  int objectDamage;
  std::vector<Names> pictures;  // shown after each hit but the last
  int hitsToBreak;
};

// A wooden block of 3 steps through its pictures by the tool's object damage
// and breaks when its hit points run out, with the wood sound at each change.
TEST_F(StructureTest, WoodenBlockStepsItsPicturesByTheHitAndBreaks) {
  const StepCase cases[] = {
      {1, {{"DestroyObject_2"}, {"DestroyObject_3"}}, 3},
      {2, {{"DestroyObject_3"}}, 2},
  };
  for (const StepCase& k : cases) {
    SCOPED_TRACE(k.objectDamage);
    GameObject* g = Kit("World/Wood_Square");
    CDestroyObject* b = Block(g, 3);
    EXPECT_EQ(Shown(g), Names{"DestroyObject_1"});
    GameObject* tool = Tool(k.objectDamage);
    for (int i = 0; i + 1 < k.hitsToBreak; ++i) {
      Hit(g, tool);
      EXPECT_EQ(Shown(g), k.pictures[static_cast<size_t>(i)]);
      EXPECT_EQ(b->objectNum, 1 + k.objectDamage * (i + 1));
      EXPECT_EQ(Heard(), Names{"woodDestroy"});
    }
    Hit(g, tool);
    EXPECT_EQ(Heard(), Names{"woodDestroy"});
    EXPECT_TRUE(GoneAfterAFrame(g));
    engine->Destroy(tool);
    Frames(1);
  }
}

TEST_F(StructureTest, EveryToolHitScattersAHandfulOfSplintersWhereTheToolStruck) {
  GameObject* g = Kit("World/Wood_Plank");
  Block(g, 10);
  GameObject* tool = Tool(1, 0, {0.4f, 0.3f});
  Frames(1);
  for (int i = 0; i < 12; ++i) {
    Hit(g, tool);
    const int n = CountNamed("Piece_Wood");
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 5);
    for (GameObject* o : Named("Piece_Wood")) {
      EXPECT_EQ(o->transform().position(), Vec2(0.4f, 0.3f));
      engine->DestroyImmediate(o);
    }
  }
}

// Zero does nothing visible, a negative hit heals, a hit past the last picture
// keeps the picture and stays silent; the block still breaks at 0.
TEST_F(StructureTest, ZeroNegativeAndOverlongHitsChangeNoPicture) {
  GameObject* g = Kit("World/Glass_Square");
  CDestroyObject* b = Block(g, 6);
  Hit(g, Tool(0));
  Hit(g, Tool(-2));
  EXPECT_EQ(b->curHp, 8);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_1"});
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(CountNamed("Piece_Glass"), 0);
  Hit(g, Tool(5));
  EXPECT_EQ(b->curHp, 3);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_1"}) << "no picture 6";
  EXPECT_TRUE(Heard().empty());
  Hit(g, Tool(3));
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(Heard(), Names{"glassDestroy"});
}

TEST_F(StructureTest, OnlyThrownToolsHurtABlockByContact) {
  GameObject* g = Kit("World/Stone_Square");
  CDestroyObject* b = Block(g, 4);
  for (const char* tag : {"Grumo", "Ground", "DestroyObject", "MovingObject"}) Hit(g, Other(tag), {0, -20});
  EXPECT_EQ(b->curHp, 4);
}

// Steel: no step pictures; crushed once at half its hit points, and its debris
// (every template once) only when it breaks.
TEST_F(StructureTest, SteelBlockIsCrushedAtHalfAndScattersOnlyWhenItBreaks) {
  GameObject* g = Kit("World/Steel_Square");
  CDestroyObject* b = Block(g, 4);
  GameObject* tool = Tool(1);
  Hit(g, tool);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_Base"});
  EXPECT_TRUE(Heard().empty());
  Hit(g, tool);
  EXPECT_TRUE(b->objectCrushed);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_Crushed"});
  EXPECT_EQ(Heard(), Names{"steelDestroy"});
  Hit(g, tool);
  EXPECT_TRUE(Heard().empty()) << "crushed once";
  EXPECT_EQ(CountNamed("Piece_Steel"), 0);
  const int pieces = static_cast<int>(b->_objectPieces.size());  // b goes with its object
  Hit(g, tool);
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(CountNamed("Piece_Steel"), pieces);
  EXPECT_EQ(Heard(), Names{"steelDestroy"});
}

// Blasts: the same steps; a plain block scatters 3 to 5 random pieces, or
// every template once when it is not set to random.
TEST_F(StructureTest, BlastDamageStepsPicturesAndScattersAtTheBlock) {
  GameObject* g = Kit("World/Wood_Square", {1, 2});
  CDestroyObject* b = Block(g, 3);
  Frames(1);
  const Vec2 at = g->transform().position();
  b->EtcDamage(1);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_2"});
  EXPECT_GE(b->pieceCount, 3);
  EXPECT_LE(b->pieceCount, 5);
  EXPECT_EQ(CountNamed("Piece_Wood"), b->pieceCount);
  for (GameObject* o : Named("Piece_Wood")) EXPECT_EQ(o->transform().position(), at);
  Frames(200);
  EXPECT_EQ(CountNamed("Piece_Wood"), 0) << "debris lasts 3 seconds";

  b->randomPiece = false;
  b->EtcDamage(2);
  const int count = b->pieceCount, templates = static_cast<int>(b->_objectPieces.size());  // b goes with its object
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(count, templates);
  EXPECT_EQ(CountNamed("Piece_Wood"), count);
}

TEST_F(StructureTest, ASteelBlockInABlastCrushesAndBreaksLikeUnderHits) {
  GameObject* g = Kit("World/Steel_Plank");
  CDestroyObject* b = Block(g, 4);
  b->EtcDamage(2);
  EXPECT_TRUE(b->objectCrushed);
  EXPECT_EQ(CountNamed("Piece_Steel"), 0);
  const int pieces = static_cast<int>(b->_objectPieces.size());  // b goes with its object
  b->EtcDamage(2);
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(CountNamed("Piece_Steel"), pieces);
}

// Falling blocks wear down by one per landing on the ground (crushed at half),
// not while the magnet holds them, and crush what they fall on by their speed.
TEST_F(StructureTest, FallingBlockWearsDownPerLandingUnlessHeld) {
  GameObject* g = Kit("World/Falling_Weight");
  auto* f = static_cast<CMDestroyObject*>(Block(g, 2));
  GameObject* ground = Other("Ground");
  f->_gravityDamageOn = false;
  Hit(g, ground, {0, -6});
  EXPECT_EQ(f->curHp, 2) << "held by the magnet";
  f->_gravityDamageOn = true;
  Hit(g, ground, {0, -6});
  EXPECT_EQ(f->curHp, 1);
  EXPECT_TRUE(f->objectCrushed);
  EXPECT_EQ(Shown(g), Names{"DestroyObject_Crushed"});
  Hit(g, Other("Wall"), {-5, 0});
  EXPECT_EQ(f->curHp, 1) << "only the ground wears it";
  const int pieces = static_cast<int>(f->_objectPieces.size());  // f goes with its object
  Hit(g, ground, {0, -6});
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(CountNamed("Piece_Steel"), pieces);
}

TEST_F(StructureTest, FallingStoneIsCrushedByLandingsAndStepsByHits) {
  GameObject* g = Kit("World/Falling_Stone");
  auto* f = static_cast<CMDestroyObject*>(Block(g, 4));
  Hit(g, Tool(1));
  EXPECT_EQ(Shown(g), (Names{"DestroyObject_2", "DestroyObject_Base"}));
  Hit(g, Other("Ground"));
  EXPECT_EQ(f->curHp, 2);
  EXPECT_EQ(Shown(g), (Names{"DestroyObject_2", "DestroyObject_Crushed"}));
}

TEST_F(StructureTest, FallingBlockCrushesAUnitByItsShareOfTheCrushingSpeed) {
  struct Case {
    float speed;
    int lost;
  };
  // _fallDamageHeight 8 on a Grumo of 12: full speed and beyond take it all,
  // half takes half, a third rounds toward zero.
  for (Case k : {Case{8, 12}, Case{20, 12}, Case{4, 6}, Case{2.6f, 3}}) {
    SCOPED_TRACE(k.speed);
    GameObject* g = Kit("World/Falling_Weight", {0, 3});
    auto* f = static_cast<CMDestroyObject*>(Block(g, 2));
    f->_fallDamageHeight = 8;
    GameObject* grumo = Grumo("G", {0, 0}, 12);
    auto* hp = grumo->GetComponent<CGrumoHp>();
    Hit(g, grumo, {0, -k.speed});
    EXPECT_EQ(hp->_curHp, 12 - k.lost);
    EXPECT_EQ(hp->damage, 0) << "the Grumo's own handler writes its damage";
    EXPECT_EQ(f->curHp, 2) << "a unit is no landing";
    engine->DestroyImmediate(g);
    engine->DestroyImmediate(grumo);
    gm->currentEnemies.clear();
  }
}

// A falling block dropped onto a Grumo through the physics: the landing costs
// the block, the Grumo loses the block's share and its own hard-surface hit.
TEST_F(StructureTest, AFallingWeightDroppedOnAGrumoHurtsItThroughThePhysics) {
  GameObject* floor = engine->CreateObject("Floor");
  floor->tag = "Ground";
  floor->transform().SetPosition({0, -1});
  floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* grumo = Grumo("G", {0, -0.1f}, 12, 10);
  grumo->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Kit("World/Falling_Weight", {0, 3});
  Frames(120);
  auto* hp = grumo->GetComponent<CGrumoHp>();
  EXPECT_LT(hp->_curHp, 12);
}

// Trigger blocks are units: every contact wears them down, but only a tool
// hit or other damage breaks them; an indestructible one never breaks.
TEST_F(StructureTest, TriggerBlockBreaksOnlyByAToolOrOtherDamage) {
  GameObject* g = Kit("World/Trigger_Ham");
  auto* t = g->GetComponent<CDestroyTrigger>();
  t->_maxHp = t->_curHp = 3;
  Hit(g, Other("Ground"), {0, -30});
  EXPECT_EQ(t->_curHp, 0) << "a hard landing takes its whole maximum";
  EXPECT_FALSE(GoneAfterAFrame(g)) << "a fall never runs the death check";
  const int pieces = static_cast<int>(t->_objectPieces.size());  // t goes with its object
  Hit(g, Tool(0, 1));
  EXPECT_TRUE(GoneAfterAFrame(g));
  EXPECT_EQ(CountNamed("Piece_Meat"), pieces);
  EXPECT_EQ(Heard(), Names{"meatDestroy"});

  GameObject* h = Kit("World/Trigger_Ham");
  auto* t2 = h->GetComponent<CDestroyTrigger>();
  t2->_maxHp = t2->_curHp = 3;
  t2->EtcDamage(2);
  EXPECT_EQ(t2->_curHp, 1);
  EXPECT_FALSE(GoneAfterAFrame(h));
  t2->EtcDamage(1);
  EXPECT_TRUE(GoneAfterAFrame(h));
}

TEST_F(StructureTest, IndestructibleTriggerBlockLosesHitPointsButNeverBreaks) {
  GameObject* g = Kit("World/Trigger_IronBox");
  auto* t = g->GetComponent<CDestroyTrigger>();
  t->_maxHp = t->_curHp = 10;
  Hit(g, Tool(0, 4));
  Hit(g, Other("Ground"), {0, -4});
  EXPECT_EQ(t->_curHp, 1);
  t->EtcDamage(50);
  EXPECT_EQ(t->_curHp, 1) << "other damage does not touch it";
  Hit(g, Tool(0, 4));
  // A Grumo striking it runs its death check from the Grumo's side.
  GameObject* grumo = Grumo("G", {3, 0});
  Hit(grumo, g, {0, -10});
  EXPECT_LT(t->_curHp, 0);
  EXPECT_FALSE(GoneAfterAFrame(g));
  EXPECT_EQ(CountNamed("Piece_Steel"), 0);
}

// Content faults are reported at load with the file and the problem.
TEST_F(StructureTest, BlocksWithoutThePicturesTheyNeedAreRejectedAtLoad) {
  struct Case {
    const char* name;
    const char* json;
    const char* problem;
  };
  const Case cases[] = {
      {"NoSteps",
       R"({"name": "B", "tag": "DestroyObject", "components": [{"type": "BoxCollider2D"},
          {"type": "CDestroyObject", "_objectPieces": ["templates/World/Piece_Wood"]}],
          "children": [{"name": "Picture"}]})",
       "damage-step pictures"},
      {"SteelNoCrush",
       R"({"name": "B", "tag": "DestroyObject", "components": [{"type": "BoxCollider2D"},
          {"type": "CDestroyObject", "steel": true}], "children": [{"name": "DestroyObject_Base"}]})",
       "DestroyObject_Crushed"},
      {"FallingNoCrush",
       R"({"name": "B", "tag": "MDestroyObject", "components": [{"type": "BoxCollider2D"},
          {"type": "CMDestroyObject", "_objectPieces": ["templates/World/Piece_Wood"]}],
          "children": [{"name": "DestroyObject_1"}]})",
       "DestroyObject_Base"},
      {"NoDebris",
       R"({"name": "B", "tag": "DestroyObject", "components": [{"type": "CDestroyObject"}],
          "children": [{"name": "DestroyObject_1"}]})",
       "debris"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Log::Drain();
    std::string file = std::string("inline/") + k.name;
    EXPECT_EQ(Instantiate(test::InlineTemplate(k.name, k.json), {0, 0}), nullptr);
    ASSERT_FALSE(Log::History().empty());
    const std::string& line = Log::History().back();
    EXPECT_NE(line.find(file + ".json"), std::string::npos) << line;
    EXPECT_NE(line.find(k.problem), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace grumo::world_test
