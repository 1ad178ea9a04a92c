#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/tools/CBulletCommon.h"
#include "tests/support/GameTest.h"

namespace grumo::tools_test {

// A fresh engine with physics, a stage controller in test mode, the thrower
// (tagged "Chick") and a hidden turn-end button. One Tick is one frame of
// 1/60 s, as in play. Every tool starts at level 1.
class ToolTest : public test::GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<Engine> engine;
  CGameManager* gm = nullptr;
  GameObject* chick = nullptr;
  CInputShot* shot = nullptr;
  GameObject* turnEndButton = nullptr;
  // A Grumo kept listed so a turn end offers the next tool.
  GameObject* enemy = nullptr;

  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // A shipped template under assets/ ("templates/Tool/Stone").
  static TemplateRef Asset(const std::string& path);
  // A plain main tool: circle body of mass 1, CBulletCommon with these extra
  // fields (JSON members, e.g. R"("_destroyTime": 8)"), CBulletPos, and any extra components.
  static TemplateRef Tool(const std::string& commonFields, const std::string& extraComponents = "");
  // A wide static floor tagged `tag` whose top is at y = top.
  GameObject* Floor(float top, const std::string& tag = "Ground", float x = 0, float width = 40);
  // A body with a circle collider, tagged, without gravity.
  GameObject* Body(const std::string& name, const std::string& tag, Vec2 at, float radius = 0.5f);
  // Builds the tool as the thrower's release does: aimed along `dir`.
  GameObject* Throw(const TemplateRef& tool, Vec2 at, Vec2 dir = {0, 1});
  static Rigidbody2D* RB(GameObject* g) { return g->GetComponent<Rigidbody2D>(); }
  static CBulletCommon* Common(GameObject* g) { return g->GetComponent<CBulletCommon>(); }
  int CountNamed(const std::string& name) const;
  static int CountLog(const std::string& line);
};

}  // namespace grumo::tools_test
