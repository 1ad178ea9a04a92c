/*
 * Compares a tool's removal time with the delay of its effect and words a message when the removal
 * would win.
 */
#include "game/tools/ToolTiming.h"

#include <fmt/format.h>

#include "game/tools/CBulletCommon.h"

namespace grumo {

std::string CheckRemovalAfter(const eng::Component& effect, float seconds, const char* what, bool strictly) {
  const eng::GameObject* go = effect.gameObject();
  const CBulletCommon* common = go ? go->GetComponent<CBulletCommon>() : nullptr;
  // Without a CBulletCommon there is no removal time to compare, so the check passes.
  if (!common) return {};
  const float removal = common->_destroyTime;
  // Equal times, such as 3 and 3, pass by default and fail when `strictly` is set.
  if (removal > seconds || (!strictly && removal == seconds)) return {};
  return fmt::format("CBulletCommon._destroyTime {} is {} {} {}: the tool is removed before it acts", removal,
                     strictly ? "not longer than" : "shorter than", what, seconds);
}

}  // namespace grumo
