/*
 * Runs a text script against a live scene and checks that bodies can be read and changed by field
 * name. The driver advances the engine through the host below, and its printed output is captured
 * and parsed.
 */
#include <iostream>
#include <sstream>

#include "PhysicsScene.h"
#include "engine/automation/CoreCommands.h"
#include "engine/automation/ScriptDriver.h"

namespace eng::physics_test {
namespace {

// Lets a ScriptDriver run the fixture's engine, which it borrows and must not outlive. Each frame
// is 1/60 of a second, so the script's wait of 0.5 takes about 30 frames.
class Host : public AutomationHost {
 public:
  explicit Host(Engine& e) : e_(e) {}
  Engine& engine() override { return e_; }
  void RunFrame() override { e_.Tick(1.0f / 60); }

 private:
  Engine& e_;
};

using PhysicsAutomationTest = PhysicsTest;

TEST_F(PhysicsAutomationTest, ObjectsShowBodyPositionsAndGetReadsVelocity) {
  Ground();
  GameObject* crate = Box("Crate", {2, 10});
  crate->tag = "MovingObject";
  RegisterCoreCommands();
  Host host(engine);
  ScriptDriver driver(host);
  std::istringstream script(
      "wait 0.5\n"
      "get Crate:Rigidbody2D velocity\n"
      "set Crate:Rigidbody2D gravityScale 0\n"
      "set Crate:Rigidbody2D velocity (0,0)\n"
      "objects MovingObject\n");
  std::ostringstream out;
  auto* saved = std::cout.rdbuf(out.rdbuf());
  int status = driver.Run(script, false);
  // Restored before the first assertion, because a failing ASSERT leaves the test at once and
  // std::cout would keep pointing at a destroyed buffer.
  std::cout.rdbuf(saved);
  ASSERT_EQ(status, 0) << out.str();

  std::istringstream lines(out.str());
  std::string get, object;
  std::getline(lines, get);
  std::getline(lines, object);
  // Half a second of free fall, read back through the field table.
  float vy = 0;
  ASSERT_EQ(std::sscanf(get.c_str(), "get Crate:Rigidbody2D.velocity = (0,%f)", &vy), 1) << get;
  EXPECT_NEAR(vy, -9.81f * 0.5f, 0.05f);
  float y = 0;
  ASSERT_EQ(std::sscanf(object.c_str(), "object Crate tag=MovingObject pos=(2,%f)", &y), 1) << object;
  // Free fall for half a second covers 0.5 * 9.81 * 0.25, about 1.23, which puts the crate near
  // 8.77.
  EXPECT_NEAR(y, 10 - 0.5f * 9.81f * 0.25f, 0.1f) << "the transform follows the body";
  EXPECT_EQ(Body(crate)->velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace eng::physics_test
