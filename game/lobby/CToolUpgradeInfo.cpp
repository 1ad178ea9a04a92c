/*
 * Shows what an upgrade changed by putting up to two abilities side by side, at the level before
 * and at the level now saved. Both numbers come from the tool's template through AbilityText, and
 * the abilities to compare come from UpgradeAbilities.
 */
#include "game/lobby/CToolUpgradeInfo.h"

#include <algorithm>

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CToolInfo.h"
#include "game/lobby/ToolPanelTable.h"

namespace grumo {

ENG_REGISTER_ABSTRACT(CToolUpgradeInfo)

void CToolUpgradeInfo::Reflect(TypeBuilder<CToolUpgradeInfo>& t) {
  using M = CToolUpgradeInfo;
  t.field("toolIndex", &M::toolIndex)
      .field("_ability1Before", &M::_ability1Before)
      .field("_ability1After", &M::_ability1After)
      .field("_ability2Before", &M::_ability2Before)
      .field("_ability2After", &M::_ability2After)
      .field("_bulletPrefab", &M::_bulletPrefab)
      .field("_toolCard", &M::_toolCard)
      .field("toolLevel", &M::toolLevel)
      .op("RefreshToolUpgradeInfo", &M::RefreshToolUpgradeInfo);
}

// Expects the new level to be saved already: a saved 5 compares level 4 with level 5.
void CToolUpgradeInfo::RefreshToolUpgradeInfo() {
  // A level saved past the top reads as the top.
  toolLevel = std::min(PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, toolIndex)), CToolInfo::kTopLevel);
  // Level 1 has no level before it, so the labels keep their earlier state.
  if (toolLevel < 2) return;
  const TemplateRef tool = ToolTemplateOf(_bulletPrefab, _toolCard);
  const std::vector<ToolAbility>& abilities = UpgradeAbilities(toolIndex);
  const Handle<Text>* pairs[][2] = {{&_ability1Before, &_ability1After}, {&_ability2Before, &_ability2After}};
  for (size_t k = 0; k < abilities.size() && k < 2; ++k) {
    std::optional<std::string> before = AbilityText(tool, abilities[k], toolLevel - 1);
    std::optional<std::string> after = AbilityText(tool, abilities[k], toolLevel);
    // One missing number hides both labels of the pair, so a lone before or after value is not
    // shown.
    bool shown = before && after;
    if (!shown)
      Log::Info(Type().name + ": the template of tool " + std::to_string(toolIndex) + " has no " + abilities[k].field +
                " for level " + std::to_string(toolLevel));
    for (int side = 0; side < 2; ++side) {
      // Each side is checked on its own, so a pair with one label unset still fills the other.
      Text* label = pairs[k][side]->get();
      if (!label) continue;
      label->gameObject()->SetActive(shown);
      if (shown) label->SetText(side == 0 ? *before : *after);
    }
  }
}

}  // namespace grumo
