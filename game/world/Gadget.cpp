/*
 * Answers yes-or-no questions about what a game object is. The tag questions each search a fixed
 * list through OneOf, and the last one looks through an object's colliders instead.
 */
#include "game/world/Gadget.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/data/Tags.h"

namespace grumo {
namespace {
template <size_t N>
bool OneOf(const std::string& tag, const std::array<const char*, N>& tags) {
  // `tag` is a std::string, so == compares characters, not pointers.
  return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return tag == t; });
}
}  // namespace

bool TouchesFloater(const std::string& tag) {
  // The size must match the number of names: one too large would fill the rest with null pointers,
  // which OneOf can't compare with a string.
  static constexpr std::array<const char*, 7> kTags{tags::kBullet,         tags::kGrumo,        tags::kRoof,
                                                    tags::kWall,           tags::kMovingObject, tags::kDestroyObject,
                                                    tags::kDestroyBgObject};
  return OneOf(tag, kTags);
}

bool SplashesWater(const std::string& tag) {
  static constexpr std::array<const char*, 12> kTags{
      tags::kGrumo,   tags::kMovingObject, tags::kDestroyObject, tags::kDestroyTrigger,
      tags::kRoof,    tags::kWall,         tags::kDropObject,    tags::kMovingBgObject,
      tags::kAutoLid, tags::kGround,       tags::kBullet,        tags::kMDestroyObject};
  return OneOf(tag, kTags);
}

bool BlownByFan(const std::string& tag) {
  static constexpr std::array<const char*, 5> kTags{tags::kGrumo, tags::kMovingObject, tags::kDropObject,
                                                    tags::kMovingBgObject, tags::kBullet};
  return OneOf(tag, kTags);
}

bool HasTriggerArea(const eng::GameObject& obj) {
  // One trigger collider among several is enough, and an object with no collider gives false.
  for (auto* c : obj.GetComponents<eng::Collider2D>())
    if (c->isTrigger()) return true;
  return false;
}

}  // namespace grumo
