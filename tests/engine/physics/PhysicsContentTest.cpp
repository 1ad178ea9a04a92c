/*
 * Checks that physics components load from template files and can be read and written by field
 * name. Each test writes JSON below a temporary asset root, loads it as a template and inspects
 * either the created objects or the logged error. Reads and writes go through the type's field
 * table, so one test covers loading, formatting and later changes together. The asset root and the
 * template cache are shared by the whole process, which is why the fixture sets and restores them
 * around each test.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PhysicsScene.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsDescribe.h"
#include "engine/physics/PolygonCollider2D.h"

namespace eng::physics_test {
namespace {

class PhysicsContentTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    root = std::filesystem::temp_directory_path() / ("grumo-physics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    saved = Assets::Root();
    Assets::SetRoot(root);
    // Templates cached by earlier tests must not answer for files of the same name under the new
    // root.
    Template::ClearCache();
    Log::SetEcho(false);
    Log::Drain();
  }
  void TearDown() override {
    Template::ClearCache();
    Assets::SetRoot(saved);
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary, so the file is written out and closed by the end of the statement,
  // before a following Load reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / "templates" / name) << text; }
  // Formats a field's value as text. An unknown name gives a marker text, so a missing field shows
  // up in the failed comparison and is not called through a null pointer.
  static std::string Get(Component* c, const std::string& field) {
    const FieldInfo* f = c->Type().FindField(field);
    return f ? FormatValue(f->get(*c)) : "<no field " + field + ">";
  }
  std::filesystem::path root, saved;
};

TEST_F(PhysicsContentTest, EveryFieldLoadsFromJsonAndReadsBackByName) {
  Write("Cart.json", R"({
    "name": "Cart", "tag": "MovingObject",
    "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 2, "drag": 0.25,
       "angularDrag": 0.5, "freezePositionY": true, "freezeRotation": true, "continuous": true, "velocity": [1, 0]},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true, "density": 3,
       "friction": 0.1, "bounciness": 0.6}],
    "children": [
      {"name": "Wheel", "transform": {"position": [0.5, -0.5]},
       "components": [{"type": "CircleCollider2D", "radius": 0.25, "enabled": false}]},
      {"name": "Flag", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]},
      {"name": "Hook", "components": [{"type": "HingeJoint2D", "connectedBody": "Cart", "anchor": [0, 1],
                                       "useLimits": true, "lowerAngle": -30, "upperAngle": 45}]}]
  })");
  // The path is relative to the asset root and has no extension.
  auto tpl = Template::Load("templates/Cart");
  ASSERT_TRUE(tpl) << (Log::History().empty() ? "" : Log::History().back());
  GameObject* cart = Instantiate(tpl.get(), {3, 4});
  auto* rb = cart->GetComponent<Rigidbody2D>();
  auto* box = cart->GetComponent<BoxCollider2D>();
  EXPECT_EQ(Get(rb, "bodyType"), "\"Kinematic\"");
  // Not set in the JSON: this field is a second view of bodyType.
  EXPECT_EQ(Get(rb, "isKinematic"), "true");
  EXPECT_EQ(Get(rb, "gravityScale"), "0.5");
  EXPECT_EQ(Get(rb, "drag"), "0.25");
  EXPECT_EQ(Get(rb, "angularDrag"), "0.5");
  EXPECT_EQ(Get(rb, "freezePositionX"), "false");
  EXPECT_EQ(Get(rb, "freezePositionY"), "true");
  EXPECT_EQ(Get(rb, "freezeRotation"), "true");
  EXPECT_EQ(Get(rb, "continuous"), "true");
  EXPECT_EQ(Get(rb, "velocity"), "(1,0)");
  // The position comes from the Instantiate call, since the template's root gives none.
  EXPECT_EQ(Get(rb, "position"), "(3,4)");
  EXPECT_EQ(Get(box, "size"), "(2,1)");
  EXPECT_EQ(Get(box, "offset"), "(0,0.5)");
  EXPECT_EQ(Get(box, "isTrigger"), "true");
  EXPECT_EQ(Get(box, "density"), "3");
  EXPECT_EQ(Get(box, "friction"), "0.1");
  EXPECT_EQ(Get(box, "bounciness"), "0.6");
  EXPECT_EQ(Get(box, "attachedRigidbody"), "Cart");
  auto* wheel = cart->transform().Find("Wheel")->gameObject()->GetComponent<CircleCollider2D>();
  EXPECT_EQ(Get(wheel, "radius"), "0.25");
  EXPECT_EQ(Get(wheel, "enabled"), "false");
  auto* flag = cart->transform().Find("Flag")->gameObject()->GetComponent<PolygonCollider2D>();
  EXPECT_EQ(Get(flag, "points"), "[(0,0), (1,0), (0,1)]");
  EXPECT_EQ(Get(flag, "attachedRigidbody"), "Cart") << "a child collider joins the body above it";
  auto* hinge = cart->transform().Find("Hook")->gameObject()->GetComponent<HingeJoint2D>();
  // The template names the body's object as a string, and loading resolves it to the cart above
  // the hook.
  EXPECT_EQ(Get(hinge, "connectedBody"), "Cart");
  EXPECT_EQ(Get(hinge, "lowerAngle"), "-30");
  EXPECT_EQ(Get(hinge, "useLimits"), "true");
  EXPECT_EQ(DescribePhysics(cart), " vel=(1,0)");
  // The wheel has a collider but no body of its own, so there is no velocity to describe.
  EXPECT_EQ(DescribePhysics(cart->transform().Find("Wheel")->gameObject()), "");

  // Automation writes go through the same table and reach the body.
  EXPECT_TRUE(rb->Type().FindField("velocity")->set(*rb, Value(Vec2{0, 2})));
  // Has to come before the impulse, which a kinematic body would ignore.
  EXPECT_TRUE(rb->Type().FindField("bodyType")->set(*rb, Value("Dynamic")));
  // An unknown name is refused through the return value, and the body stays dynamic.
  EXPECT_FALSE(rb->Type().FindField("bodyType")->set(*rb, Value("Floaty")));
  EXPECT_EQ(Get(rb, "velocity"), "(0,0)") << "freezePositionY masks the vertical velocity";
  EXPECT_TRUE(box->Type().FindField("isTrigger")->set(*box, Value(false)));
  EXPECT_FALSE(box->isTrigger());
  Value args[] = {Value(Vec2{4, 0})};
  EXPECT_TRUE(rb->Invoke("AddImpulse", args));
  // An impulse of 4 on a mass of 2, starting from rest.
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f) << "the mass of 2 set in content";
}

TEST_F(PhysicsContentTest, UnknownBodyTypeIsAContentErrorNamingFileAndField) {
  Write("Bad.json", R"({"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": "Floaty"}]})");
  // Loading reports failure through an empty result. The reason is only in the log, whose latest
  // line is checked for everything an author needs to find the mistake.
  EXPECT_FALSE(Template::Load("templates/Bad"));
  ASSERT_FALSE(Log::History().empty());
  const std::string& line = Log::History().back();
  EXPECT_NE(line.find("Bad.json"), std::string::npos) << line;
  EXPECT_NE(line.find("bodyType"), std::string::npos) << line;
  EXPECT_NE(line.find("Floaty"), std::string::npos) << line;
}

}  // namespace
}  // namespace eng::physics_test
