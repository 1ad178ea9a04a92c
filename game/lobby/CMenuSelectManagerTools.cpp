// The lobby controller's tool actions: unlock, upgrade and the description.
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CToolInfo.h"
#include "game/tools/ToolIndex.h"

namespace grumo {

namespace {

// "Tool/UI_Tool_16" is the heart of the ad rewards, so the statue shows its
// description picture instead.
std::string ToolPicture(int toolIndex) {
  if (toolIndex == ToolIndex::kLast) return "Tool/UI_ToolDesc_" + std::to_string(toolIndex);
  return "Tool/UI_Tool_" + std::to_string(toolIndex);
}

// Deactivates every panel, then activates panel i (when there is one).
void ShowOnly(const std::vector<Handle<GameObject>>& panels, int i) {
  for (const Handle<GameObject>& p : panels)
    if (GameObject* g = p.get()) g->SetActive(false);
  if (i >= 0 && i < static_cast<int>(panels.size()))
    if (GameObject* g = panels[static_cast<size_t>(i)].get()) g->SetActive(true);
}

}  // namespace

void CMenuSelectManager::ToolUnlock(CToolInfo* toolInfo) {
  if (!toolInfo) return;
  ButtonSound2();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  data->SaveToolOpen(toolInfo->_toolIndex);
  data->SaveSpannerCount(
      SaturatingAdd(PlayerPrefs::GetInt(keys::kSpannerCount), -static_cast<long long>(toolInfo->_openSpannerCount)));
  toolInfo->RefreshToolInfo();
  data->SaveGameDataDate();
  ToolDescSet(toolInfo);
  OpenWindow("toolDesc");
}

void CMenuSelectManager::ToolDescSet(CToolInfo* toolInfo) {
  if (!toolInfo) return;
  ButtonSound1();
  if (Image* i = _toolDescImage.get()) i->SetSprite(ToolPicture(toolInfo->_toolIndex));
  ShowOnly(_toolDescPanels, toolInfo->_toolIndex - 1);
}

void CMenuSelectManager::NextToolRefresh(CToolInfo* toolInfoNext) {
  if (toolInfoNext) toolInfoNext->RefreshToolInfo();
}

void CMenuSelectManager::ToolUnlockNextReady(CToolInfo* toolInfo) {
  if (toolInfo) toolInfo->RefreshToolInfo();
}

void CMenuSelectManager::ToolUpgradeButton(CToolInfo* toolInfo) {
  if (!toolInfo) return;
  ButtonSound1();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  const int i = toolInfo->_toolIndex;
  data->SaveToolLevel(i);
  const int level = PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, i));
  if (Image* img = _toolImage.get()) img->SetSprite(ToolPicture(i));
  if (Text* t = _toolLevel.get()) t->SetText(std::to_string(level) + "!!");
  ShowOnly(_toolUpgradeInfoes, i - 1);
  // The requirement of the level just left; a level pushed past the table by
  // a damaged save spends nothing rather than reading beyond it.
  const int spent = toolInfo->RequirementAt(level - 1);
  data->SaveToolPieceCount(i, SaturatingAdd(PlayerPrefs::GetInt(ItemKey(keys::kToolPiece, i)), -spent));
  data->SaveGameDataDate();
  toolInfo->RefreshToolInfo();
  // The tool list holds all sixteen entries on one object: refresh the last tool's.
  if (GameObject* list = _toolInfo16.get())
    for (CToolInfo* entry : list->GetComponents<CToolInfo>())
      if (entry->_toolIndex == data->toolCount) entry->RefreshToolInfo();
  OpenWindow("toolResult");
}

}  // namespace grumo
