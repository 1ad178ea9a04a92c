// The lobby controller's cooking actions: one cook, a recipe unlock, and the
// recipe description.
#include <algorithm>

#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CCookInfo.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/presentation/Language.h"

namespace grumo {

namespace {

// An index outside the table reads as 0, so callers can ask for the entry after the last one
// without checking the size.
int At(const std::vector<int>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<size_t>(i)] : 0;
}

}  // namespace

// The order matters: the cook is counted and its experience banked first, then the materials are
// spent, and the entry is refreshed last, once everything it may show has been saved. Without a
// cook entry or a data manager nothing is saved.
void CMenuSelectManager::CookTryButton(CCookInfo* cookInfo) {
  if (!cookInfo) return;
  ButtonSound1();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  const int k = cookInfo->_cookIndex;
  data->SaveCookSuccessCount(k);

  const std::vector<int>& required = data->levelRequireExp;
  // Entry level - 1 is the experience needed to leave that level, so the top level is one more
  // than the table's size: 9 entries give levels 1 to 10.
  const int top = static_cast<int>(required.size()) + 1;
  // A damaged level reads within the table, so no element past it is touched.
  const int level = std::clamp(PlayerPrefs::GetInt(keys::kPlayerLevel), 1, top);
  const int exp = SaturatingAdd(PlayerPrefs::GetInt(keys::kExp), cookInfo->_increseExp);
  // The top level has no entry of its own, and indexing with it would run past the table.
  // Experience simply keeps adding up here.
  if (level >= top) {
    data->SaveExp(exp);
  } else if (exp < required[static_cast<size_t>(level - 1)]) {
    data->SaveExp(exp);
  } else {
    // One cook raises the level by at most one, and the surplus carries over. At level 3 with a
    // requirement of 100, a total of 130 saves level 4 and 30 experience.
    levelUpShowReadyOn = true;
    data->SavePlayerLevel(level + 1);
    data->SaveExp(exp - required[static_cast<size_t>(level - 1)]);
    data->HeartFullRecharge();
    // Takes the level just left, not the new one, since FillLevelUp adds the 1 itself.
    FillLevelUp(level);
  }

  data->SaveUseCookMtrlCount(k, cookInfo->_mtrlIndex1, cookInfo->_mtrlIndex2, cookInfo->_mtrlIndex3,
                             cookInfo->_requireMtrlCount1, cookInfo->_requireMtrlCount2, cookInfo->_requireMtrlCount3);
  data->SaveGameDataDate();
  cookInfo->RefreshCookInfo();
}

// The level-up window: the new level, and what it raised (the throws of a
// stage, or else the heart maximum) before and after.
void CMenuSelectManager::FillLevelUp(int oldLevel) {
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  if (Text* t = _resultLevel.get()) t->SetText("LV " + std::to_string(oldLevel + 1) + "!!");
  const std::vector<int>& throws = data->levelThrowCount;
  const std::vector<int>& hearts = data->levelHeartCount;
  int before = 0, after = 0;
  std::string icon;
  // Entry oldLevel - 1 belongs to the level just left and entry oldLevel to the new one. Leaving
  // level 3 compares entries 2 and 3: throws of 5 and 6 show as 5 and 6, while equal throws fall
  // through to the hearts.
  if (At(throws, oldLevel - 1) < At(throws, oldLevel)) {
    icon = PlayerPrefs::GetInt(keys::kOpenTools) >= 2 ? "Icon/Icon_ThrowCount_2" : "Icon/Icon_ThrowCount_1";
    before = At(throws, oldLevel - 1);
    after = At(throws, oldLevel);
  } else {
    icon = "Icon/Icon_MaxHeart";
    before = At(hearts, oldLevel - 1);
    after = At(hearts, oldLevel);
  }
  if (Image* i = _iconLevelUpAbility.get()) i->SetSprite(icon);
  if (Text* t = _levelUpRewardBefore.get()) t->SetText(std::to_string(before));
  if (Text* t = _levelUpRewardAfter.get()) t->SetText(std::to_string(after));
}

void CMenuSelectManager::CookUnlock(CCookInfo* cookInfo) {
  if (!cookInfo) return;
  ButtonSound1();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  // The recipe is saved as open before its entry refreshes, and the description is filled before
  // its window opens.
  data->SaveCookOpen(cookInfo->_cookIndex);
  cookInfo->RefreshCookInfo();
  data->SaveGameDataDate();
  CookDescSet(cookInfo);
  OpenWindow("cookDesc");
}

void CMenuSelectManager::CookDescSet(CCookInfo* cookInfo) {
  if (!cookInfo) return;
  ButtonSound1();
  int c = CurrentLanguage();
  if (Image* i = _cookDescImage.get()) i->SetSprite(cookInfo->DishSprite());
  if (Text* t = _cookDescTitle.get()) t->SetText(cookInfo->_cookDescTitles.Get(c));
  if (Text* t = _cookDescText.get()) t->SetText(cookInfo->_cookDescTexts.Get(c));
}

}  // namespace grumo
