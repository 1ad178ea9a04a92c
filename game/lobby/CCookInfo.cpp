/*
 * Draws one recipe from the saved progress and decides whether it deserves a notice.
 * RefreshCookInfo picks the locked or the open view; each view sets its frames, texts and buttons,
 * and raises its own notice flag when the player can act. NoticeCheck wraps that refresh: it
 * clears the flags, redraws, and then opens the shared badge if a flag came up and both tutorials
 * are finished. The refresh alone never lowers a flag, so the flags are current only right after
 * NoticeCheck.
 */
#include "game/lobby/CCookInfo.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CCookNoticeInfo.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/LobbyFormat.h"

namespace grumo {

ENG_REGISTER(CCookInfo)

void CCookInfo::Reflect(TypeBuilder<CCookInfo>& t) {
  using M = CCookInfo;
  t.field("_cookIndex", &M::_cookIndex)
      .field("_mtrlIndex1", &M::_mtrlIndex1)
      .field("_mtrlIndex2", &M::_mtrlIndex2)
      .field("_mtrlIndex3", &M::_mtrlIndex3)
      .field("_requireMtrlCount1", &M::_requireMtrlCount1)
      .field("_requireMtrlCount2", &M::_requireMtrlCount2)
      .field("_requireMtrlCount3", &M::_requireMtrlCount3)
      .field("_increseExp", &M::_increseExp)
      .field("_unlockFrame", &M::_unlockFrame)
      .field("_lockFrame", &M::_lockFrame)
      .field("_stageGauge", &M::_stageGauge)
      .field("_stageGaugeText", &M::_stageGaugeText)
      .field("lastStage", &M::lastStage)
      .field("_unlockButton", &M::_unlockButton)
      .field("_unlockButtonGray", &M::_unlockButtonGray)
      .field("_countText1", &M::_countText1)
      .field("_countText2", &M::_countText2)
      .field("_countText3", &M::_countText3)
      .field("currentMtrlCount1", &M::currentMtrlCount1)
      .field("currentMtrlCount2", &M::currentMtrlCount2)
      .field("currentMtrlCount3", &M::currentMtrlCount3)
      .field("_cookTryButton", &M::_cookTryButton)
      .field("_cookTryButtonGray", &M::_cookTryButtonGray)
      .field("_cookDescTitles", &M::_cookDescTitles)
      .field("_cookDescTexts", &M::_cookDescTexts)
      .field("noticeMakeCook", &M::noticeMakeCook)
      .field("noticeNewCook", &M::noticeNewCook)
      .field("tutorialMenu2", &M::tutorialMenu2)
      .field("tutorialMenu3", &M::tutorialMenu3)
      .op("RefreshCookInfo", &M::RefreshCookInfo)
      .op("NoticeCheck", &M::NoticeCheck);
}

namespace {

// An unset handle is skipped, so a recipe may leave out some of its objects.
void Show(const Handle<GameObject>& g, bool shown) {
  if (GameObject* o = g.get()) o->SetActive(shown);
}

constexpr int kMaterialCount = 21;

}  // namespace

// Returns the first problem found, or an empty string when the recipe passes. The number ranges
// are tested before the pictures, whose names are built from those numbers.
std::string CCookInfo::CheckContent() const {
  if (_cookIndex < 1 || _cookIndex > 7) return "_cookIndex " + std::to_string(_cookIndex) + " is not a recipe (1 to 7)";
  const int materials[] = {_mtrlIndex1, _mtrlIndex2, _mtrlIndex3};
  for (int j = 0; j < 3; ++j)
    if (materials[j] < 1 || materials[j] > kMaterialCount)
      return "_mtrlIndex" + std::to_string(j + 1) + " " + std::to_string(materials[j]) + " is not a material (1 to 21)";
  const int needs[] = {_requireMtrlCount1, _requireMtrlCount2, _requireMtrlCount3};
  for (int j = 0; j < 3; ++j)
    if (needs[j] < 1) return "_requireMtrlCount" + std::to_string(j + 1) + " must be at least 1";
  // The default of 0 fails here, so each recipe has to set its own value.
  if (_increseExp < 1) return "_increseExp must be at least 1";
  if (!Assets::SpriteFile(DishSprite()))
    return "recipe " + std::to_string(_cookIndex) + " has no picture " + DishSprite();
  for (int j = 0; j < 3; ++j) {
    std::string icon = "CookMtrl/Mtrl_" + std::to_string(materials[j]);
    if (!Assets::SpriteFile(icon)) return "material " + std::to_string(materials[j]) + " has no picture " + icon;
  }
  return {};
}

void CCookInfo::Start() {
  // Changes the description texts in place; the titles are left as they are.
  for (std::string& s : _cookDescTexts.texts) s = ReplaceLineBreakEscapes(s);
}

void CCookInfo::RefreshCookInfo() {
  const int open = PlayerPrefs::GetInt(keys::kOpenCooks);
  const int k = _cookIndex;
  // Recipe 1 is open whatever the save says. With a saved value of 3, recipes 1 to 3 take the open
  // view and 4 to 7 the locked one.
  if (k >= 2 && open < k) RefreshLocked(k);
  else RefreshOpen();
}

void CCookInfo::RefreshLocked(int k) {
  Show(_unlockFrame, false);
  Show(_lockFrame, true);
  CGameDataManager* data = CGameDataManager::Instance();
  int total = 0;
  // Recipe k depends on chapter k - 1, which sits at index k - 2 because the list starts at zero.
  // Recipe 3 therefore reads stages[1] and the clear count of chapter 2. The caller passes k of at
  // least 2, which keeps the index from going negative.
  if (data && k - 2 < static_cast<int>(data->stages.size())) total = data->stages[static_cast<size_t>(k - 2)];
  // A damaged clear count reads within 0 .. the chapter's stages.
  lastStage = std::clamp(PlayerPrefs::GetInt(ItemKey(keys::kChapterClearCount, k - 1)), 0, std::max(total, 0));
  // The check on total avoids a division by zero; the gauge is then empty.
  if (Image* g = _stageGauge.get())
    g->SetFillAmount(total > 0 ? static_cast<float>(lastStage) / static_cast<float>(total) : 0.f);
  // With 7 of 20 stages cleared the gauge fills to 0.35 and the percentage is 700 / 20 = 35.
  double percent = total > 0 ? static_cast<double>(lastStage * 100) / static_cast<double>(total) : 0.0;
  if (Text* t = _stageGaugeText.get()) t->SetText(FormatN1(percent) + "%");
  bool ready = lastStage >= total;
  Show(_unlockButton, ready);
  Show(_unlockButtonGray, !ready);
  // Only ever raised here; NoticeCheck is what clears it.
  if (ready) noticeNewCook = true;
}

void CCookInfo::RefreshOpen() {
  Show(_unlockFrame, true);
  Show(_lockFrame, false);
  const int materials[] = {_mtrlIndex1, _mtrlIndex2, _mtrlIndex3};
  const int needs[] = {_requireMtrlCount1, _requireMtrlCount2, _requireMtrlCount3};
  // Pointers to the three separate fields let one loop fill them; entry j of all four arrays
  // belongs to the same material.
  int* held[] = {&currentMtrlCount1, &currentMtrlCount2, &currentMtrlCount3};
  const Handle<Text>* labels[] = {&_countText1, &_countText2, &_countText3};
  bool enough = true;
  for (int j = 0; j < 3; ++j) {
    *held[j] = PlayerPrefs::GetInt(ItemKey(keys::kCookMtrlCount, materials[j]));
    // Holding exactly the needed amount is enough: 3 held of 3 needed shows "3/3" in kEnoughColor,
    // while 2 held shows "2/3" in kShortColor and grays the cook button.
    bool covers = *held[j] >= needs[j];
    enough = enough && covers;
    if (Text* t = labels[j]->get()) {
      t->SetText(std::to_string(*held[j]) + "/" + std::to_string(needs[j]));
      t->SetColor(covers ? kEnoughColor : kShortColor);
    }
  }
  Show(_cookTryButton, enough);
  Show(_cookTryButtonGray, !enough);
  if (enough) noticeMakeCook = true;
}

void CCookInfo::NoticeCheck() {
  // Must come before the refresh, which only raises flags. Otherwise a recipe whose materials were
  // used up would go on asking for a notice.
  noticeMakeCook = false;
  noticeNewCook = false;
  RefreshCookInfo();
  tutorialMenu2 = PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 2));
  tutorialMenu3 = PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 3));
  // Tested after the refresh, so the recipe is redrawn even while the tutorials still hold the
  // notice back.
  if (tutorialMenu2 != 2 || tutorialMenu3 != 2) return;
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  if (!menu) return;
  if (!noticeNewCook && !noticeMakeCook) return;
  menu->OpenWindow("cookNotice");
  GameObject* badge = menu->_cookNotice.get();
  CCookNoticeInfo* notice = badge ? badge->GetComponent<CCookNoticeInfo>() : nullptr;
  if (!notice) return;
  // One refresh draws either the locked or the open view, so just one flag is set here. The badge
  // is shared, so a later recipe's notice replaces this text.
  if (noticeNewCook) notice->NoticeNewCook();
  else notice->NoticeMakeCook();
}

}  // namespace grumo
