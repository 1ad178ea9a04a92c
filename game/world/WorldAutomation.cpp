#include "game/world/WorldAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CUnitHp.h"

namespace grumo {

std::string DescribeHp(const eng::GameObject* obj) {
  if (!obj) return {};
  if (const CUnitHp* hp = obj->GetComponent<CUnitHp>())
    return " hp=" + std::to_string(hp->_curHp) + "/" + std::to_string(hp->_maxHp);
  // Breakable blocks keep hit points of their own.
  if (const CDestroyObject* block = obj->GetComponent<CDestroyObject>())
    return " hp=" + std::to_string(block->curHp) + "/" + std::to_string(block->_maxHp);
  return {};
}

void RegisterWorldCommands() {
  // Describers add up, so this one goes in once per process.
  static const bool added =
      (eng::ScriptDriver::AddObjectDescriber([](eng::GameObject* o) { return DescribeHp(o); }), true);
  (void)added;
}

}  // namespace grumo
