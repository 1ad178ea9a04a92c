/*
 * Breaks barrels built in code and checks what the break leaves behind: an area effect on nearby
 * bodies, and bursts of pieces that vanish again. Barrel wires an ability and piece templates to
 * the crate's death component, and Break sets the chain off through Die. Counts and effects are
 * read at once, while removal and the pieces' push need frames to pass. Tests that loop clear the
 * scene between rounds, so that one round's objects cannot affect the next.
 */
#include <set>

#include "WorldScene.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/tools/CBulletCommon.h"
#include "game/world/CGrumoScale.h"
#include "game/world/CObjectDie.h"
#include "game/world/CObjectDieAbility.h"

namespace grumo::world_test {
namespace {

class DeathAbilityTest : public WorldTest {
 protected:
  // A breaking barrel at the origin with an ability and pieces made in code.
  GameObject* Barrel(bool smaller, bool bigger, bool heal, int pieces = 2, bool randomPieces = false) {
    GameObject* b = Crate("Barrel", {0, 0}, 1);
    auto* ability = b->AddComponent<CObjectDieAbility>();
    ability->smallerEffect = smaller;
    ability->biggerEffect = bigger;
    ability->healEffect = heal;
    // The main piece has no body, while the side pieces and the ordinary ones have one without
    // gravity. Any speed they show therefore comes from the burst and not from falling.
    ability->_objectPieceMain = test::InlineTemplate("Main", R"({"name": "PieceMain", "tag": "Piece"})");
    ability->_objectPieceSide = test::InlineTemplate("Side", R"({"name": "PieceSide", "tag": "Piece",
        "components": [{"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}]})");
    auto* die = b->GetComponent<CObjectDie>();
    die->_objectDieAbility = ability;
    die->_randomPieces = randomPieces;
    // Each template has its own name, Piece0, Piece1 and so on, so a test can tell which entry of
    // the list was used.
    for (int i = 0; i < pieces; ++i)
      die->_objectPieces.push_back(
          test::InlineTemplate("P" + std::to_string(i), R"({"name": "Piece)" + std::to_string(i) +
                                                            R"(", "tag": "Piece", "components": [
          {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}]})"));
    return b;
  }
  // Looks only among objects tagged Piece and leaves out those already being destroyed, so the
  // barrel itself never counts.
  int Count(const std::string& name) {
    int n = 0;
    for (GameObject* o : engine->FindGameObjectsWithTag("Piece"))
      if (o->name == name && !o->isDestroying()) ++n;
    return n;
  }
  static void Break(GameObject* barrel) { barrel->GetComponent<CObjectDie>()->Die(); }
};

// The flags have a fixed precedence: smaller beats bigger, and bigger beats heal. With all three
// set the change target is 0.5 and hit points stay at 5. A nearScale of 0 in a row means that no
// scale change is expected.
TEST_F(DeathAbilityTest, ExactlyOneEffectReachesBodiesInItsRadius) {
  struct Case {
    const char* name;
    bool smaller, bigger, heal;
    float nearScale;  // the change target given to what is near
    bool healed;
  } cases[] = {
      {"shrink", true, false, false, 0.5f, false},
      {"grow", false, true, false, 2, false},
      {"heal", false, false, true, 0, true},
      {"shrink wins", true, true, true, 0.5f, false},
      {"grow before heal", false, true, true, 2, false},
      {"none", false, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* near = Grumo("Near", {3, 0}, 10);
    GameObject* far = Grumo("Far", {5.6f, 0}, 10);      // its collider stays outside 5
    GameObject* remote = Grumo("Remote", {14, 0}, 10);  // inside the heal radius of 15
    // Tagged like a Grumo but a fixed collider without a body of its own.
    GameObject* loose = engine->CreateObject("NoBody");
    loose->tag = "Grumo";
    loose->transform().SetPosition({1, 0});
    loose->AddComponent<CircleCollider2D>();
    loose->AddComponent<CGrumoHp>()->_maxHp = 10;
    loose->AddComponent<CGrumoScale>();
    GameObject* tool = Other("Bullet", {0, 2});
    tool->AddComponent<CBulletCommon>();
    // Everyone starts at 5 of 10 hit points, so a heal shows as 10 and its absence as 5.
    for (GameObject* g : {near, far, remote, loose}) g->GetComponent<CGrumoHp>()->EtcDamage(5);

    Break(Barrel(c.smaller, c.bigger, c.heal));
    auto* nearScale = near->GetComponent<CGrumoScale>();
    bool scaled = c.nearScale > 0;
    EXPECT_EQ(nearScale->changeSmaller || nearScale->changeBigger, scaled);
    if (scaled) {
      EXPECT_EQ(nearScale->changeScale, c.nearScale);
      EXPECT_EQ(tool->GetComponent<CBulletCommon>()->changeScale, c.nearScale) << "tools in reach change too";
    }
    EXPECT_FALSE(far->GetComponent<CGrumoScale>()->changeSmaller || far->GetComponent<CGrumoScale>()->changeBigger);
    EXPECT_FALSE(loose->GetComponent<CGrumoScale>()->changeSmaller || loose->GetComponent<CGrumoScale>()->changeBigger);
    int expectHp = c.healed ? 10 : 5;
    EXPECT_EQ(near->GetComponent<CGrumoHp>()->_curHp, expectHp);
    EXPECT_EQ(remote->GetComponent<CGrumoHp>()->_curHp, expectHp);
    EXPECT_EQ(loose->GetComponent<CGrumoHp>()->_curHp, 5) << "only bodies count";

    for (GameObject* o : engine->Objects())
      if (o != gm->gameObject()) engine->DestroyImmediate(o);
    // Drops the entries of the Grumos destroyed above, so the next row starts with an empty list.
    gm->currentEnemies.clear();
  }
}

// The first counts are taken before any frame runs, while the barrel still exists, so they show
// that the second Die adds nothing.
TEST_F(DeathAbilityTest, BreakingBurstsPiecesOnceWithTheAbilityBurst) {
  GameObject* barrel = Barrel(false, false, true, 3);
  Break(barrel);
  Break(barrel);  // a second blow in the same frame
  EXPECT_EQ(Count("Piece0") + Count("Piece1") + Count("Piece2"), 3) << "every piece once, in order";
  EXPECT_EQ(Count("PieceMain"), 1);
  int side = Count("PieceSide");
  // The number of side pieces is random, so anything from 5 to 7 passes.
  EXPECT_GE(side, 5);
  EXPECT_LE(side, 7);
  Frames(2);  // the frame's end removes it; the pieces' push comes with the first step
  EXPECT_EQ(engine->Find("Barrel"), nullptr);
  for (GameObject* o : engine->FindGameObjectsWithTag("Piece"))
    if (o->name == "PieceSide") {
      EXPECT_GT(o->GetComponent<Rigidbody2D>()->velocity().Length(), 0) << "pushed during the next step";
    }
  // The frames add up to 62, about 1.03 s, and later to 187, about 3.12 s. Each check for removal
  // thus falls just past the lifetime it tests.
  Frames(60);
  EXPECT_EQ(Count("PieceMain"), 0) << "the main burst lasts a second";
  EXPECT_GE(Count("PieceSide"), 5);
  Frames(125);
  EXPECT_EQ(Count("PieceSide") + Count("Piece0") + Count("Piece1") + Count("Piece2"), 0) << "the rest three";
}

// With a single template in the list the drawn index can only be 0, and the number of Piece0
// objects equals the number of draws. Forty rounds make both counts turn up: if 2 and 3 are
// equally likely, the chance of missing one is 2 / 2^40.
TEST_F(DeathAbilityTest, RandomPiecesAreTwoOrThreeDrawnFromTheList) {
  std::set<int> counts;
  for (int i = 0; i < 40; ++i) {
    GameObject* barrel = Barrel(false, false, false, 1, true);
    auto* die = barrel->GetComponent<CObjectDie>();
    Break(barrel);
    // The component can still be read after Break because removal waits for the end of the frame,
    // and no frame runs in this loop.
    counts.insert(die->pieceCount);
    EXPECT_EQ(die->pieceIdx, 0);
    EXPECT_EQ(Count("Piece0"), die->pieceCount);
    for (GameObject* o : engine->Objects())
      if (o != gm->gameObject()) engine->DestroyImmediate(o);
  }
  // Comparing whole sets shows that both counts occurred and that no other did.
  EXPECT_EQ(counts, (std::set<int>{2, 3}));
}

}  // namespace
}  // namespace grumo::world_test
