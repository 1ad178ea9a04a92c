#include "game/world/WorldAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "game/world/CUnitHp.h"

namespace grumo {

std::string DescribeHp(const eng::GameObject* obj) {
  const CUnitHp* hp = obj ? obj->GetComponent<CUnitHp>() : nullptr;
  if (!hp) return {};
  return " hp=" + std::to_string(hp->_curHp) + "/" + std::to_string(hp->_maxHp);
}

namespace {
// `objects` lines of units carry their hit points.
[[maybe_unused]] const bool kHpDescriber =
    (eng::ScriptDriver::AddObjectDescriber([](eng::GameObject* o) { return DescribeHp(o); }), true);
}  // namespace

}  // namespace grumo
