/*
 * Compares the tag by value with a fixed list; CBulletSubHedgehog holds its own copy of the same
 * tags, so the two change separately.
 */
#include "game/tools/HitTags.h"

#include "game/data/Tags.h"

namespace grumo {

bool IsStageHit(const std::string& tag) {
  for (const char* t :
       {tags::kGrumo, tags::kMovingObject, tags::kDestroyObject, tags::kDestroyTrigger, tags::kRoof, tags::kWall,
        tags::kDropObject, tags::kMovingBgObject, tags::kAutoLid, tags::kGround, tags::kMDestroyObject})
    if (tag == t) return true;
  return false;
}

}  // namespace grumo
