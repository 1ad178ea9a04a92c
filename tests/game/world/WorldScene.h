#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stage/CGameManager.h"
#include "game/world/CGrumoHp.h"
#include "game/world/CObjectHp.h"
#include "tests/support/GameTest.h"

namespace grumo::world_test {

// A fresh engine with physics and a stage controller in test mode (no saves);
// one Tick is one frame of 1/60 s, as in play.
class WorldTest : public test::GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<Engine> engine;
  CGameManager* gm = nullptr;

  void Frames(int n);
  // A Grumo (circle body, CGrumoHp, CGrumoDie, CItemDrop, CGrumoScale, an
  // animator with "Scare") listed by the stage controller.
  GameObject* Grumo(const std::string& name, Vec2 at, int maxHp = 10, float fallDamageHeight = 10,
                    const std::string& dropItemsJson = "[null]");
  // A loose object tagged "MovingObject" with CObjectHp and CObjectDie.
  GameObject* Crate(const std::string& name, Vec2 at, int maxHp = 3);
  // A body tagged `tag` for contacts made by hand.
  GameObject* Other(const std::string& tag, Vec2 at = {5, 5});
  GameObject* Collector(Vec2 at);
  // What `self` hears when it begins touching `other`, moving itself at `velocity`.
  static Collision2D Touch(GameObject* self, GameObject* other, Vec2 velocity);
  static bool Scared(GameObject* grumo);
};

}  // namespace grumo::world_test
