/*
 * Formats an object's current velocity for text output, giving an empty string for a null object
 * or one without a live body.
 */
#include "engine/physics/PhysicsDescribe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

std::string DescribePhysics(const GameObject* obj) {
  if (!obj) return {};
  auto* rb = obj->GetComponent<Rigidbody2D>();
  if (!rb || !rb->body()) return {};
  Vec2 v = rb->velocity();
  return " vel=(" + FormatFloat(v.x) + "," + FormatFloat(v.y) + ")";
}

}  // namespace eng
