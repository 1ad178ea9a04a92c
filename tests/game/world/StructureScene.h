#pragma once
#include <string>
#include <vector>

#include "WorldScene.h"
#include "game/presentation/CGameSoundManager.h"

namespace grumo::world_test {

// The world scene with the stage's sound manager (effects on) and helpers to
// build the shipped kit and to hit it.
class StructureTest : public WorldTest {
 protected:
  void SetUp() override;

  // A shipped template ("World/Wood_Square") built at `at`.
  GameObject* Kit(const std::string& name, Vec2 at = {0, 0});
  // A thrown tool that hits with these damages; it does not fly by itself.
  GameObject* Tool(int objectDamage, int damage = 0, Vec2 at = {5, 5});
  // The hit of `other` on `self` as `self` hears it, `self` moving at `velocity`.
  static void Hit(GameObject* self, GameObject* other, Vec2 velocity = {0, 0});
  // Destroyed at the end of the frame (runs one).
  bool GoneAfterAFrame(GameObject* g);
  // Sources played since the last call, in order.
  std::vector<std::string> Heard();
  int CountNamed(const std::string& name) const { return static_cast<int>(Named(name).size()); }
  std::vector<GameObject*> Named(const std::string& name) const;
  // The names of the direct children shown.
  static std::vector<std::string> Shown(GameObject* o);

  CGameSoundManager* sounds = nullptr;
};

}  // namespace grumo::world_test
