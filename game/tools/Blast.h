#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class Collider2D;
}

namespace grumo {

using namespace eng;

// Bodies caught in a blast fly away from its push origin at this speed.
constexpr float kBlastPushSpeed = 4;

// One blast of the game's area damage. Every unit in the circle takes the full
// unit damage and the same push: there is no fall-off with distance.
struct BlastArea {
  Vec2 centre;
  float radius = 0;
  int unitDamage = 0;
  int objectDamage = 0;
  Vec2 pushOrigin;               // as a rule the centre
  bool pushDropObjects = true;   // "DropObject" is pushed along with "MovingBgObject"
  bool hitFallingBlocks = true;  // "MDestroyObject" is hit along with "DestroyObject"

  static BlastArea At(Vec2 centre, float radius, int unitDamage, int objectDamage) {
    BlastArea s;
    s.centre = s.pushOrigin = centre;
    s.radius = radius;
    s.unitDamage = unitDamage;
    s.objectDamage = objectDamage;
    return s;
  }
};

// Queries every collider reaching into the circle (trigger areas included),
// keeps them in `colliders` and runs BlastCollider on each in the order found.
// `pushDir` keeps the last push velocity given.
void Blast(const BlastArea& blast, Vec2& pushDir, std::vector<Ref<Collider2D>>& colliders);

// The four tests of a blast on one collider (the statue's form, no query):
//  - its object has a body and is "Grumo"/"MovingObject": pushed, EtcDamage(unit damage) on its CUnitHp;
//  - a body and "MovingBgObject"/"DropObject": pushed only;
//  - "DestroyTrigger" through a solid collider: EtcDamage(unit damage) on its CUnitHp;
//  - "DestroyObject"/"MDestroyObject": EtcDamage(object damage) on its CDestroyObject.
// Thrown tools ("Bullet") are never touched.
void BlastCollider(Collider2D& collider, const BlastArea& blast, Vec2& pushDir);

// Sets the body's velocity to the blast push away from `origin`; returns it.
Vec2 BlastPush(GameObject& target, Vec2 origin);

}  // namespace grumo
