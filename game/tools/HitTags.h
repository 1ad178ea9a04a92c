#pragma once
#include <string>

namespace grumo {

// What a marking or exploding tool reacts to when it touches it: anything
// solid of a stage (units, blocks, lids, hanging objects, loose bodies and
// the fixed surfaces). Other tools ("Bullet") count for some tools only.
bool IsStageHit(const std::string& tag);

}  // namespace grumo
