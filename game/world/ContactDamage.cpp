#include "game/world/ContactDamage.h"

#include <algorithm>

namespace grumo {

ContactKind ClassifyContact(const std::string& tag) {
  if (tag == "Bullet") return ContactKind::ToolHit;
  if (tag == "Ground" || tag == "Roof" || tag == "Wall" || tag == "DestroyObject" || tag == "MDestroyObject")
    return ContactKind::HardSurface;
  if (tag == "Grumo" || tag == "MovingObject" || tag == "DestroyTrigger") return ContactKind::Unit;
  return ContactKind::None;
}

namespace {
float RawDamage(float speed, float fallDamageHeight, int maxHp) {
  return speed / fallDamageHeight * static_cast<float>(maxHp);
}
}  // namespace

int HardSurfaceDamage(float speed, float fallDamageHeight, int maxHp) {
  float raw = std::min(RawDamage(speed, fallDamageHeight, maxHp), static_cast<float>(maxHp));
  raw = std::max(raw, 1.0f);
  return static_cast<int>(raw);
}

int UnitContactDamage(float speed, float fallDamageHeight, int maxHp) {
  float raw = std::min(RawDamage(speed, fallDamageHeight, maxHp), static_cast<float>(maxHp));
  return static_cast<int>(raw);
}

int SharedDamage(int damage, int ownMaxHp, int otherMaxHp) {
  return static_cast<int>(static_cast<float>(damage) / static_cast<float>(ownMaxHp) * static_cast<float>(otherMaxHp));
}

bool IsFrightened(int curHp, int maxHp) { return static_cast<float>(maxHp) * 0.9f >= static_cast<float>(curHp); }

bool IsHalfDown(int curHp, int maxHp) { return static_cast<float>(maxHp) * 0.5f >= static_cast<float>(curHp); }

}  // namespace grumo
