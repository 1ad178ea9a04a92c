/*
 * Plays the Rock, Honeycomb and Hedgehog tools from their shipped templates and checks how they
 * break into pieces, how the pieces are counted down and when the turn ends. A test hangs a tool
 * at a chosen level, then either hands its collision handler a built contact or lets scene time
 * pass, and reads the pieces back from gm->subBullets. The main tool stays in the scene while
 * CBulletMain::subBulletCount falls, and gm->chickMoveOn shows that the turn has ended. The
 * parameterised cases at the end load edited copies of the templates and expect a content error
 * that names the mismatch.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ToolScene.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletHedgehog.h"
#include "game/tools/CBulletHoneycomb.h"
#include "game/tools/CBulletHoneycombBee.h"
#include "game/tools/CBulletMain.h"
#include "game/tools/CBulletRock.h"
#include "game/tools/CBulletSubHedgehog.h"
#include "game/tools/CGroundSubDestroy.h"
#include "game/tools/CRoofSubDestroy.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

using nlohmann::json;

// Log text expected once when a piece is removed after its main tool has gone, and not at all in
// an ordinary countdown. It has to follow the logged message exactly: if the two drift apart, the
// checks for a count of 0 would pass without testing anything.
constexpr const char* kMainGone = "메인불렛이 없어졌따!";

// Builds the contact that `self` receives on meeting `other`, so a test can deliver a hit without
// bringing two bodies together. `other` may be null, which leaves the collider null too; `self`
// must not be.
Collision2D Touching(GameObject* self, GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other ? other->GetComponent<Collider2D>() : nullptr;
  c.otherCollider = self->GetComponent<Collider2D>();
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  return c;
}

class SplittingToolTest : public ToolTest {
 protected:
  // A tool hanging still at `at`, at level `level`, built as a throw builds it.
  GameObject* Hang(const char* path, int toolIndex, int level, Vec2 at = {0, 5}) {
    // The level is stored before the throw so that the tool finds it when it looks up its count
    // and damage.
    PlayerPrefs::SetInt(ItemKey("gdToolLevel", toolIndex), level);
    GameObject* tool = Throw(Asset(path), at, {0, 0});
    // With no gravity and a zero throw direction the tool stays at `at`, so only the contacts a
    // test delivers can affect it.
    RB(tool)->SetGravityScale(0);
    // One frame lets the tool start before a test reads its fields or hits it.
    Frames(1);
    return tool;
  }
  // Pieces in the order gm lists them, leaving out handles whose object is gone. An empty result
  // therefore does not prove that the list itself was cleared; tests that need that look at
  // gm->subBullets.
  std::vector<GameObject*> Listed() const {
    std::vector<GameObject*> out;
    for (auto& h : gm->subBullets)
      if (GameObject* g = h.get()) out.push_back(g);
    return out;
  }
  // Reads the child's own active flag. The child must exist, because the result of Find is used
  // unchecked.
  static bool Shown(GameObject* tool, const char* child) {
    return tool->transform().Find(child)->gameObject()->activeSelf();
  }
};

// Three contacts take the rock through Image_1, Image_2 and Image_3; the third reaches maxHitCount
// and splits it. No frame runs between them, so every change has to happen inside the handler
// call.
TEST_F(SplittingToolTest, RockCracksOnItsFirstHitsAndSplitsOnTheLastIntoSmallRocksOfItsOwnDamage) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 3);  // level 3: four small rocks of 8
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  // These three values come from the level-3 row, and the counts and damage below rest on them, so
  // the test stops here if the template's tables change.
  ASSERT_EQ(r->maxHitCount, 3);
  ASSERT_EQ(r->subBulletCount, 4);
  ASSERT_EQ(Common(rock)->_damage, 8);
  EXPECT_TRUE(Shown(rock, "Image_1"));
  EXPECT_FALSE(Shown(rock, "Image_2"));

  // The wall stands ten units away and never really touches the rock; the call alone is the hit.
  r->OnCollisionEnter2D(Touching(rock, wall));
  EXPECT_FALSE(Shown(rock, "Image_1"));
  EXPECT_TRUE(Shown(rock, "Image_2")) << "the second crack after the first hit";
  r->OnCollisionEnter2D(Touching(rock, wall));
  EXPECT_FALSE(Shown(rock, "Image_2"));
  EXPECT_TRUE(Shown(rock, "Image_3"));
  EXPECT_TRUE(Listed().empty()) << "no split before the third hit";

  r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<GameObject*> pieces = Listed();
  ASSERT_EQ(pieces.size(), 4u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Names count from 1 and the list from 0, so pieces[0] is SubRock_1. A wrong order in the list
    // shows up here.
    EXPECT_EQ(pieces[i]->name, "SubRock_" + std::to_string(i + 1)) << "_subRocks[" << i << "]";
    EXPECT_EQ(pieces[i]->tag, "Bullet");
    EXPECT_TRUE(Common(pieces[i])->_subBullet);
    EXPECT_EQ(Common(pieces[i])->_damage, 8) << "the rock's own damage";
  }
  // The rock cannot be destroyed at the split, since its pieces still count down on it. It is
  // hidden, its collider is off and its position frozen, so it takes no further part in play while
  // it waits.
  EXPECT_FALSE(Shown(rock, "Image_3")) << "the rock hides";
  EXPECT_FALSE(rock->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(RB(rock)->freezePositionX() && RB(rock)->freezePositionY());
  // This is the counter that each departing piece lowers, so it has to start at the number of
  // pieces released.
  EXPECT_EQ(rock->GetComponent<CBulletMain>()->subBulletCount, 4);

  r->OnCollisionEnter2D(Touching(rock, wall));  // queued in the split's frame
  EXPECT_EQ(Listed().size(), 4u) << "a rock splits once";
  Frames(2);
  EXPECT_GT(RB(pieces[0])->velocity().y, 0) << "the pieces are flung upward";
}

// Level 1 gives three pieces, each removed in a different way: by the ground, by the roof and by
// its own timer. The count goes 3, 2, 1, and the last removal takes the rock with it.
TEST_F(SplittingToolTest, EachSmallRockGoneCountsTheRockDownAndTheLastEndsTheTurn) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);  // three small rocks
  // A handle reads as null once its object is destroyed, where the raw pointer would dangle.
  Handle<GameObject> rockHandle(rock);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  GameObject* ground = Floor(-20);
  GameObject* roof = Floor(30, "Roof");
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<GameObject*> pieces = Listed();
  ASSERT_EQ(pieces.size(), 3u);
  auto* count = rock->GetComponent<CBulletMain>();

  // A wall leaves a small rock alone; the ground and the roof remove it.
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], wall));
  // Each handler answers to its own surface: the roof handler is given the ground here and must
  // ignore it, so the count is still 3.
  pieces[0]->GetComponent<CRoofSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  EXPECT_EQ(count->subBulletCount, 3);
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  // A second contact can arrive before the frame ends and the piece is really gone. If it counted
  // again, 3 would drop to 1 and the rock would leave while a piece was still in play.
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  EXPECT_EQ(count->subBulletCount, 2) << "once per small rock";
  pieces[1]->GetComponent<CRoofSubDestroy>()->OnCollisionEnter2D(Touching(pieces[1], roof));
  EXPECT_EQ(count->subBulletCount, 1);
  EXPECT_FALSE(gm->chickMoveOn);
  Frames(1);
  EXPECT_TRUE(rockHandle.get()) << "the rock waits for its last piece";
  // The last one goes by its own timer (4 s).
  RB(pieces[2])->SetGravityScale(0);
  // Passes the 4 s timer by 0.1 s, about six frames.
  Seconds(4.1f);
  EXPECT_FALSE(rockHandle.get());
  EXPECT_TRUE(gm->chickMoveOn) << "the last small rock ended the turn";
  EXPECT_EQ(CountLog(kMainGone), 0);
}

// The rock goes first and another tool becomes the current one before a piece is removed. The
// piece has to notice that its own rock is gone, and must not count down whatever gm->savedBullet
// holds by then.
TEST_F(SplittingToolTest, SmallRockThatOutlivesItsRockLogsAndTouchesNoOtherTool) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<Handle<GameObject>> pieces;
  for (GameObject* p : Listed()) pieces.emplace_back(p);
  Common(rock)->DestroyBullet();  // its own timer, say
  Frames(1);
  // The next throw's tool is in play now.
  GameObject* next = Throw(Tool(""), {5, 20}, {0, 0});
  RB(next)->SetGravityScale(0);
  Frames(1);
  // Without the new tool as the current one, the last check would prove nothing.
  ASSERT_EQ(gm->savedBullet.get(), next);
  Common(pieces[0].get())->DestroySubBullet();
  EXPECT_EQ(CountLog(kMainGone), 1);
  EXPECT_FALSE(Common(next)->removed()) << "another tool is not counted down";
}

// TurnEnd removes the three listed pieces, and their removals bring the rock's count from 3 to 0,
// so the rock goes by the same path as in an ordinary countdown.
TEST_F(SplittingToolTest, TurnEndButtonRemovesTheListedPiecesAndTheRockGoesWithTheLast) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);
  Handle<GameObject> rockHandle(rock);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<Handle<GameObject>> pieces;
  for (GameObject* p : Listed()) pieces.emplace_back(p);
  gm->TurnEnd();
  EXPECT_TRUE(gm->subBullets.empty());
  EXPECT_TRUE(gm->chickMoveOn) << "the third removal ended the turn";
  // Removed objects last until the end of the frame, so the handles are checked only after one has
  // run.
  Frames(1);
  for (auto& p : pieces) EXPECT_FALSE(p.get());
  EXPECT_FALSE(rockHandle.get());

  // Before a split nothing is listed: the button removes the rock at once.
  GameObject* second = Hang("templates/Tool/Rock", 8, 1);
  Handle<GameObject> h(second);
  // The first half left the flag true; unless it is cleared, the check below would pass whatever
  // TurnEnd did.
  gm->chickMoveOn = false;
  gm->TurnEnd();
  EXPECT_TRUE(gm->chickMoveOn);
  Frames(1);
  EXPECT_FALSE(h.get());
}

// Unlike the rock, the comb needs a single contact. At level 10 it releases its full set of ten
// bees, which take their place and damage from it before it moves away to (0, 20).
TEST_F(SplittingToolTest, HoneycombReleasesEveryBeeAtItsFirstContactAndParksOutOfPlay) {
  GameObject* comb = Hang("templates/Tool/Honeycomb", 15, 10, {2, 3});  // level 10: ten bees of 7
  GameObject* wall = Body("Wall", "Wall", {3, 3});
  auto* h = comb->GetComponent<CBulletHoneycomb>();
  ASSERT_EQ(h->subBulletCount, 10);
  h->OnCollisionEnter2D(Touching(comb, wall));
  std::vector<GameObject*> bees = Listed();
  ASSERT_EQ(bees.size(), 10u);
  for (size_t i = 0; i < bees.size(); ++i) {
    EXPECT_EQ(bees[i]->name, "Bee_" + std::to_string(i + 1));
    // An exact comparison works because no frame has moved the bees since the burst. It also shows
    // that they were placed before the comb was parked.
    EXPECT_EQ(bees[i]->transform().position(), Vec2(2, 3)) << "built where the comb burst";
    EXPECT_EQ(bees[i]->transform().rotation(), 0);
    EXPECT_EQ(Common(bees[i])->_damage, 7) << "the comb's own damage";
  }
  EXPECT_EQ(comb->transform().position(), Vec2(0, 20));
  EXPECT_FALSE(comb->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(Shown(comb, "Image"));
  // Switching the collider off does not stop a contact that was already on its way, so the comb
  // itself has to refuse the second one.
  h->OnCollisionEnter2D(Touching(comb, wall));
  EXPECT_EQ(Listed().size(), 10u) << "only the first contact releases bees";
  // Half a second is long enough for a body left free to move to drift from its place.
  Frames(30);
  EXPECT_EQ(comb->transform().position(), Vec2(0, 20)) << "frozen where it parked";

  // A bee faces where it flies. It is taken out of the swarm first: the bees
  // burst in random directions, and a neighbour's knock would turn it about.
  GameObject* bee = bees[0];
  auto* sprite = bee->GetComponentInChildren<SpriteRenderer>();
  bee->transform().SetPosition({-10, 10});
  RB(bee)->SetVelocity({2, 0});
  Frames(2);
  // The picture is flipped for flight to the right (+2) and plain for flight to the left (-2), so
  // the unflipped picture faces left.
  EXPECT_TRUE(sprite->flipX());
  RB(bee)->SetVelocity({-2, 0});
  Frames(2);
  EXPECT_FALSE(sprite->flipX());
}

// The turn-end button removes a tool at the end of the frame; a contact in
// that frame must not leave pieces behind that no tool waits for.
TEST_F(SplittingToolTest, ToolRemovedByTheTurnEndButtonReleasesNothingInThatFrame) {
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  GameObject* comb = Hang("templates/Tool/Honeycomb", 15, 1);
  gm->TurnEnd();
  // The comb is marked for removal but still exists in this frame, so the handler can run and has
  // to check for that itself.
  comb->GetComponent<CBulletHoneycomb>()->OnCollisionEnter2D(Touching(comb, wall));
  EXPECT_TRUE(gm->subBullets.empty());
  EXPECT_EQ(CountNamed("Bee_1"), 0);
  Frames(1);

  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);
  auto* r = rock->GetComponent<CBulletRock>();
  // Two hits bring the rock to its last crack, so the contact after TurnEnd is the third, the one
  // that would otherwise split it.
  r->OnCollisionEnter2D(Touching(rock, wall));
  r->OnCollisionEnter2D(Touching(rock, wall));
  gm->TurnEnd();
  r->OnCollisionEnter2D(Touching(rock, wall));
  EXPECT_TRUE(gm->subBullets.empty());
  EXPECT_EQ(CountNamed("SubRock_1"), 0);
}

// Objects with exactly this name, leaving out those already being destroyed, so the size of the
// result counts what is still in play.
std::vector<GameObject*> Named(Engine& e, const std::string& name) {
  std::vector<GameObject*> out;
  for (GameObject* g : e.Objects())
    if (g->name == name && !g->isDestroying()) out.push_back(g);
  return out;
}

// The hedgehog flies for 0.6 s, hangs for 0.3 s, fires near 0.9 s and again near 1.1 s. The waits
// add up to moments just before and just after each of these, so changing one wait or delay shifts
// every later check.
TEST_F(SplittingToolTest, HedgehogHangsThenFiresVolleysOfSixThornsApartAndShowsItselfNaked) {
  GameObject* hog = Hang("templates/Tool/Hedgehog", 11, 3, {1, 4});  // level 3: twelve thorns
  // Hang switched gravity off. It is put back, with some speed, so that the stop in mid-air has
  // something to cancel.
  RB(hog)->SetGravityScale(1);
  RB(hog)->SetVelocity({2, 0});
  auto* h = hog->GetComponent<CBulletHedgehog>();
  ASSERT_EQ(h->subBulletCount, 12);
  ASSERT_EQ(h->_shotPoses.size(), 6u);
  ASSERT_FLOAT_EQ(h->_shotDelayTime, 0.6f);
  // With the frame Hang already ran this makes about 0.597 s, just short of the 0.6 s delay.
  Seconds(0.58f);
  EXPECT_GT(RB(hog)->velocity().Length(), 1) << "still flying";
  Seconds(0.05f);
  EXPECT_EQ(RB(hog)->velocity(), Vec2(0, 0)) << "stopped in mid-air";
  EXPECT_EQ(RB(hog)->gravityScale(), 0);
  EXPECT_FALSE(hog->GetComponent<Collider2D>()->enabled());
  // Taken after the stop, because the thorns' directions are measured from where the hedgehog
  // hangs.
  const Vec2 centre = hog->transform().position();
  Seconds(0.25f);  // 0.88 s
  EXPECT_TRUE(Named(*engine, "Thorn").empty()) << "0.3 s hanging before the first volley";
  Seconds(0.04f);  // 0.92 s
  std::vector<GameObject*> first = Listed();
  ASSERT_EQ(first.size(), 6u);
  for (size_t i = 0; i < first.size(); ++i) {
    Transform& pose = h->_shotPoses[i].get()->transform();
    auto* thorn = first[i]->GetComponent<CBulletSubHedgehog>();
    // The direction is the plain offset from the hedgehog's centre to the shot position, not
    // scaled to length 1. List order follows _shotPoses, so thorn i belongs to pose i.
    EXPECT_EQ(thorn->direction, pose.position() - centre) << "thorn " << i;
    EXPECT_FLOAT_EQ(first[i]->transform().rotation(), pose.rotation());
  }
  Seconds(0.17f);  // 1.09 s
  EXPECT_EQ(Listed().size(), 6u);
  Seconds(0.04f);  // 1.13 s
  EXPECT_EQ(Listed().size(), 12u) << "the second volley 0.2 s later";
  EXPECT_EQ(Named(*engine, "Thorn").size(), 12u);
  // Another 0.2 s leads past 1.3 s, when a third volley would be due if the count of 12 did not
  // stop it after two volleys of 6.
  Seconds(0.2f);
  EXPECT_EQ(Named(*engine, "Thorn").size(), 12u) << "twelve thorns, two volleys";
  EXPECT_EQ(Named(*engine, "Hedgehog_Naked").size(), 1u);
  EXPECT_FALSE(hog->GetComponentInChildren<SpriteRenderer>()->enabled()) << "its spiny picture is hidden";
  // The naked picture was already up at the check above, so three more seconds cover all the time
  // it has left.
  Seconds(3);
  EXPECT_TRUE(Named(*engine, "Hedgehog_Naked").empty()) << "the naked picture shows for 3 s";
}

// The first thorn makes a real flight into the Grumo; the others get built contacts. Level 1 fires
// six thorns: one for the Grumo and five for the five tags, which brings the count to exactly 0. A
// sixth tag would find no thorn left.
TEST_F(SplittingToolTest, ThornHurtsWhatItStrikesFliesOnPastToolsAndTheLastEndsTheTurn) {
  GameObject* hog = Hang("templates/Tool/Hedgehog", 11, 1, {0, 4});  // one volley of six
  Handle<GameObject> hogHandle(hog);
  GameObject* grumo = Body("Grumo", "Grumo", {0, 6.5f}, 0.4f);  // in the way of the upward thorn
  // A kinematic body neither falls nor is pushed aside, so it stays in the thorn's path.
  RB(grumo)->SetBodyType(RigidbodyType2D::Kinematic);
  auto* hp = grumo->AddComponent<CUnitHp>();
  hp->_maxHp = hp->_curHp = 50;
  // With gravity damage off, the drop from 50 to 45 can come only from the thorn.
  hp->_gravityDamageOn = false;
  Seconds(0.92f);
  std::vector<GameObject*> thorns = Listed();
  ASSERT_EQ(thorns.size(), 6u);
  auto* count = hog->GetComponent<CBulletMain>();
  EXPECT_EQ(count->subBulletCount, 6);
  Handle<GameObject> up(thorns[0]);
  Seconds(0.5f);
  EXPECT_FALSE(up.get()) << "the upward thorn struck the Grumo and went";
  EXPECT_EQ(hp->_curHp, 45) << "by the thorn's damage";
  EXPECT_EQ(Named(*engine, "Effect_ThornHit").size(), 1u);
  EXPECT_EQ(count->subBulletCount, 5);

  // Another tool is no stop; the rest are.
  GameObject* other = Throw(Tool(""), {20, 20}, {0, 0});
  auto* second = thorns[1]->GetComponent<CBulletSubHedgehog>();
  second->OnCollisionEnter2D(Touching(thorns[1], other));
  EXPECT_FALSE(Common(thorns[1])->removed()) << "flies on past a tool";
  for (const char* tag : {"Wall", "Roof", "Ground", "DestroyObject", "AutoLid"}) {
    GameObject* thing = Body(tag, tag, {20, -20});
    GameObject* thorn = nullptr;
    // Starts at 1 because thorns[0] has been destroyed and its pointer must not be read. The last
    // match wins, so thorns are used up from the back. No frame runs in this loop, so those
    // already removed still exist and can be asked.
    for (size_t i = 1; i < thorns.size(); ++i)
      if (!Common(thorns[i])->removed()) thorn = thorns[i];
    ASSERT_TRUE(thorn);
    thorn->GetComponent<CBulletSubHedgehog>()->OnCollisionEnter2D(Touching(thorn, thing));
    EXPECT_TRUE(Common(thorn)->removed()) << tag;
  }
  EXPECT_EQ(count->subBulletCount, 0);
  EXPECT_TRUE(gm->chickMoveOn) << "the last thorn removed the hedgehog and ended the turn";
  Frames(1);
  EXPECT_FALSE(hogHandle.get());
}

// A thorn gains 5 % per physics step while slower than 10. The last gain starts below 10, so the
// speed ends under 10 * 1.05 = 10.5. From 6.3 this takes about ten steps of 0.02 s, well within
// the second allowed.
TEST_F(SplittingToolTest, ThornSpeedsUpToTen) {
  GameObject* hog = Hang("templates/Tool/Hedgehog", 11, 1, {0, 40});
  Seconds(0.92f);
  GameObject* thorn = Listed().at(0);
  float speed = RB(thorn)->velocity().Length();
  EXPECT_NEAR(speed, 6 * 1.05f, 0.5f) << "launched at its throw power";
  // This tick has to hold exactly one physics step; two would multiply the speed by 1.1025 and
  // fail the check.
  engine->Tick(0.02f);
  EXPECT_NEAR(RB(thorn)->velocity().Length(), speed * 1.05f, 1e-3f);
  Seconds(1);
  float top = RB(thorn)->velocity().Length();
  EXPECT_GE(top, 10);
  EXPECT_LT(top, 10.5f);
  (void)hog;
}

// At 0.92 s six of the twelve thorns are out, so removing them cannot bring the count to 0. The
// turn has to end through the hedgehog's own removal.
TEST_F(SplittingToolTest, TurnEndButtonRemovesTheHedgehogThenEachThornWithItsHitSpark) {
  GameObject* hog = Hang("templates/Tool/Hedgehog", 11, 3, {0, 40});
  Handle<GameObject> hogHandle(hog);
  Seconds(0.92f);
  std::vector<Handle<GameObject>> thorns;
  for (GameObject* t : Listed()) thorns.emplace_back(t);
  ASSERT_EQ(thorns.size(), 6u) << "pressed between the two volleys";
  gm->TurnEnd();
  EXPECT_TRUE(gm->chickMoveOn);
  EXPECT_TRUE(gm->subBullets.empty());
  EXPECT_EQ(Named(*engine, "Effect_ThornHit").size(), 6u);
  // The hedgehog is on its way out as well, yet none of its thorns may report it missing.
  EXPECT_EQ(CountLog(kMainGone), 0);
  // Runs past 1.1 s, when the second volley would have been fired.
  Seconds(0.5f);
  EXPECT_FALSE(hogHandle.get());
  for (auto& t : thorns) EXPECT_FALSE(t.get());
  EXPECT_TRUE(Named(*engine, "Thorn").empty()) << "no second volley from a removed hedgehog";
}

// A copy of a shipped tool, changed, loaded as a designer's file would be.
std::string LoadChanged(const std::string& tool, const std::function<void(json&)>& change) {
  // Starts from the shipped file each time, so a change made for one case does not carry over to
  // another. The result is the error text, or an empty string if the template loaded.
  std::ifstream in(Assets::Path("templates/Tool/" + tool + ".json"));
  json j = json::parse(in);
  change(j);
  // The process id keeps test processes running side by side from overwriting each other's file.
  // Calls within one process may share the name, since the file is deleted before returning.
  auto file = std::filesystem::temp_directory_path() / ("grumo-" + tool + "-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the load reads it.
  std::ofstream(file) << j.dump();
  std::string error;
  try {
    Template::LoadFileOrThrow(file.string());
  } catch (const ContentError& e) {
    error = e.what();
  }
  std::filesystem::remove(file);
  return error;
}

// Returns a reference into `tool`, so edits through it change the document that will be saved. The
// first component of that type is taken; if there is none it throws, so a renamed component cannot
// turn a case into an unchanged file.
json& ComponentOf(json& tool, const std::string& type) {
  for (json& c : tool["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

// One edit and the error it must cause. `name` becomes part of the test's name, so it has to be
// unique and made of letters and digits; `problem` need only be a part of the full message.
struct BadTool {
  const char* name;
  const char* tool;
  std::function<void(json&)> change;
  const char* problem;
};

class BadSplittingTool : public test::GameTest, public ::testing::WithParamInterface<BadTool> {};

// The unchanged template goes through the same save and load first, so a failure after the edit
// can be put down to the edit.
TEST_P(BadSplittingTool, IsAContentErrorAtLoad) {
  const BadTool& c = GetParam();
  EXPECT_EQ(LoadChanged(c.tool, [](json&) {}), "") << "the shipped tool loads";
  std::string error = LoadChanged(c.tool, c.change);
  EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

// Table entries count from 0, so index 9 is level 10 and index 4 is level 5. In the hedgehog case
// 8 thorns make one whole volley of 6, and the 2 never fired would keep the count above 0 for
// good. In the last case the fourth hit has no picture to show.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSplittingTool,
    ::testing::Values(
        BadTool{"RockFewerPiecesThanItsLargestCount", "Rock",
                [](json& j) {
                  json& rocks = ComponentOf(j, "CBulletRock")["_subRocks"];
                  // Keeps the first three pieces, while the largest level count is still 8.
                  rocks.erase(rocks.begin() + 3, rocks.end());
                },
                "_subRocks holds 3 templates but a level of _subBulletCounts asks for 8"},
        BadTool{"HoneycombFewerBeesThanItsLargestCount", "Honeycomb",
                [](json& j) { ComponentOf(j, "CBulletLevelSubBullet")["_subBulletCounts"][9] = 11; },
                "_bees holds 10 templates but a level of _subBulletCounts asks for 11"},
        BadTool{"HedgehogCountNotAMultipleOfItsShotPositions", "Hedgehog",
                [](json& j) { ComponentOf(j, "CBulletLevelSubBullet")["_subBulletCounts"][4] = 8; },
                "_subBulletCounts/4 is 8 thorns, but 1 volleys of 6 shot positions fire 6: the turn would never end"},
        BadTool{"RockWithFewerCracksThanHits", "Rock",
                [](json& j) { ComponentOf(j, "CBulletRock")["maxHitCount"] = 4; }, "3 pictures; 4 hits need 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grumo::tools_test
