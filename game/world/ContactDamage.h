#pragma once
#include <string>

namespace grumo {

// How a unit's contact with another object hurts it, decided on the other
// object's tag.
enum class ContactKind {
  ToolHit,      // "Bullet": the tool's own damage
  HardSurface,  // ground, roof, walls and breakable blocks: at least 1
  Unit,         // another unit: damage shared in proportion to both maxima
  None,
};

ContactKind ClassifyContact(const std::string& otherTag);

// Damage of striking a hard surface at `speed`: speed / fallDamageHeight of
// the whole maximum, kept between 1 and maxHp, truncated. Single precision,
// so the results match the designers' tables exactly.
int HardSurfaceDamage(float speed, float fallDamageHeight, int maxHp);
// The same for striking a unit, with no lower limit (a slow touch costs 0).
int UnitContactDamage(float speed, float fallDamageHeight, int maxHp);
// What the struck unit loses from the striker's side: the same fraction of
// its own maximum.
int SharedDamage(int damage, int ownMaxHp, int otherMaxHp);
// Frightened at or below 90 % of the maximum.
bool IsFrightened(int curHp, int maxHp);
// Half or less of the maximum (the damage decoration).
bool IsHalfDown(int curHp, int maxHp);

}  // namespace grumo
