/*
 * Holds the stateless contact rules that CUnitHp applies: a tag selects the kind of contact, and
 * speed becomes a loss in whole points.
 */
#include "game/world/ContactDamage.h"

#include <algorithm>

#include "game/data/Tags.h"

namespace grumo {

ContactKind ClassifyContact(const std::string& tag) {
  if (tag == tags::kBullet) return ContactKind::ToolHit;
  if (tag == tags::kGround || tag == tags::kRoof || tag == tags::kWall || tag == tags::kDestroyObject ||
      tag == tags::kMDestroyObject)
    return ContactKind::HardSurface;
  if (tag == tags::kGrumo || tag == tags::kMovingObject || tag == tags::kDestroyTrigger) return ContactKind::Unit;
  return ContactKind::None;
}

namespace {
float RawDamage(float speed, float fallDamageHeight, int maxHp) {
  // Speed 5, height 10 and maximum 20 give 10. The height must not be zero.
  return speed / fallDamageHeight * static_cast<float>(maxHp);
}
}  // namespace

int HardSurfaceDamage(float speed, float fallDamageHeight, int maxHp) {
  float raw = std::min(RawDamage(speed, fallDamageHeight, maxHp), static_cast<float>(maxHp));
  // Even a slow touch costs one point: a raw 0.5 becomes 1.
  raw = std::max(raw, 1.0f);
  return static_cast<int>(raw);
}

int UnitContactDamage(float speed, float fallDamageHeight, int maxHp) {
  float raw = std::min(RawDamage(speed, fallDamageHeight, maxHp), static_cast<float>(maxHp));
  // With no lower limit, a raw 0.5 is cut to 0 here.
  return static_cast<int>(raw);
}

int SharedDamage(int damage, int ownMaxHp, int otherMaxHp) {
  // Divides as floats, since 5 / 10 in integers would lose the share.
  return static_cast<int>(static_cast<float>(damage) / static_cast<float>(ownMaxHp) * static_cast<float>(otherMaxHp));
}

bool IsFrightened(int curHp, int maxHp) { return static_cast<float>(maxHp) * 0.9f >= static_cast<float>(curHp); }

// The boundary counts: 5 of 10 is half down, 6 is not.
bool IsHalfDown(int curHp, int maxHp) { return static_cast<float>(maxHp) * 0.5f >= static_cast<float>(curHp); }

}  // namespace grumo
