/*
 * Fills one tool's description panel in a single pass from three sources: the saved level in
 * PlayerPrefs, the words held by the linked CToolInfo, and the numbers AbilityText finds in the
 * tool's template. RefreshToolDesc is registered under its own name and under kLanguageChanged, so
 * a language change rebuilds the whole panel. The language and level fields are recomputed at each
 * refresh, so nothing carries over from the last one.
 */
#include "game/lobby/CToolDesc.h"

#include <algorithm>

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CToolInfo.h"
#include "game/lobby/ToolPanelTable.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER_ABSTRACT(CToolDesc)

void CToolDesc::Reflect(TypeBuilder<CToolDesc>& t) {
  using M = CToolDesc;
  t.field("toolIndex", &M::toolIndex)
      .field("_toolTitle", &M::_toolTitle)
      .field("_toolDesc", &M::_toolDesc)
      .field("_toolAbility1", &M::_toolAbility1)
      .field("_toolAbility2", &M::_toolAbility2)
      .field("_toolAbility3", &M::_toolAbility3)
      .field("_toolAbilities1", &M::_toolAbilities1)
      .field("_toolAbilities2", &M::_toolAbilities2)
      .field("_toolAbilities3", &M::_toolAbilities3)
      .field("_bulletPrefab", &M::_bulletPrefab)
      .field("_toolCard", &M::_toolCard)
      .field("_toolInfo", &M::_toolInfo)
      .field("countryNum", &M::countryNum)
      .field("toolLevel", &M::toolLevel)
      .op("RefreshToolDesc", &M::RefreshToolDesc)
      .op(kLanguageChanged, &M::RefreshToolDesc);
}

// Works without a linked CToolInfo too: the title then has only the level and the description is
// emptied.
void CToolDesc::RefreshToolDesc() {
  countryNum = CurrentLanguage();
  CToolInfo* info = _toolInfo.get();
  const int top = info ? info->TopLevel() : CToolInfo::kTopLevel;
  // A saved 0 reads as level 1, and a saved 12 with a top of 10 reads as 10. TopLevel() is at
  // least 1, which keeps the clamp bounds in order.
  toolLevel = std::clamp(PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, toolIndex)), 1, top);
  if (Text* t = _toolTitle.get())
    t->SetText(" LV " + std::to_string(toolLevel) + "  " + (info ? info->_toolTitles.Get(countryNum) : ""));

  const TemplateRef tool = ToolTemplateOf(_bulletPrefab, _toolCard);
  const std::vector<ToolAbility>& abilities = DescAbilities(toolIndex);
  const Handle<Text>* labels[] = {&_toolAbility1, &_toolAbility2, &_toolAbility3};
  const LocText* names[] = {&_toolAbilities1, &_toolAbilities2, &_toolAbilities3};
  // The panel has three labels, so a fourth table entry would be ignored. A tool with fewer
  // entries leaves its remaining labels as they were; they are not hidden here.
  for (size_t k = 0; k < abilities.size() && k < 3; ++k) {
    Text* label = labels[k]->get();
    if (!label) continue;
    std::optional<std::string> value = AbilityText(tool, abilities[k], toolLevel);
    // Set both ways, so a label hidden by an earlier refresh comes back once its number is found.
    label->gameObject()->SetActive(value.has_value());
    if (value) {
      label->SetText(names[k]->Get(countryNum) + " : " + *value);
    } else {
      Log::Info(Type().name + ": the template of tool " + std::to_string(toolIndex) + " has no " + abilities[k].field +
                (tool.empty() ? " (no template)" : ""));
    }
  }
  if (Text* t = _toolDesc.get()) t->SetText(info ? info->_toolDescs.Get(countryNum) : "");
}

}  // namespace grumo
