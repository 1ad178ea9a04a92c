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

void RegisterWorldCommands() {
  // Describers add up, so this one goes in once per process.
  static const bool added =
      (eng::ScriptDriver::AddObjectDescriber([](eng::GameObject* o) { return DescribeHp(o); }), true);
  (void)added;
}

}  // namespace grumo
