/*
 * Shows one story's state in the story window and reports when it has something new to offer. The
 * saved story number decides between the locked and the unlocked look, and each refresh reads the
 * save afresh, so callers save first and refresh afterwards. The refresh also raises the notice
 * flags, which NoticeCheck clears beforehand and reads afterwards to decide whether to open the
 * notice window. Titles and numbers follow the language separately, through StoryTextRefresh.
 */
#include "game/lobby/CStoryInfo.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CStoryNoticeInfo.h"
#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CStoryInfo)

void CStoryInfo::Reflect(TypeBuilder<CStoryInfo>& t) {
  using M = CStoryInfo;
  t.field("_storyIndex", &M::_storyIndex)
      .field("_hiddenPuzzle", &M::_hiddenPuzzle)
      .field("_hiddenCodeButton", &M::_hiddenCodeButton)
      .field("_hiddenCodeButtonGray", &M::_hiddenCodeButtonGray)
      .field("_makeCookIndex", &M::_makeCookIndex)
      .field("_requireCookCount", &M::_requireCookCount)
      .field("_storyNumTexts", &M::_storyNumTexts)
      .field("_storyTitleTexts", &M::_storyTitleTexts)
      .field("_storyTexts", &M::_storyTexts)
      .field("_storyTextScroll", &M::_storyTextScroll)
      .field("_storyNumText", &M::_storyNumText)
      .field("_storyTitleText", &M::_storyTitleText)
      .field("_unlockFrame", &M::_unlockFrame)
      .field("_lockFrame", &M::_lockFrame)
      .field("_storyUnlockButton", &M::_storyUnlockButton)
      .field("_storyUnlockButtonGray", &M::_storyUnlockButtonGray)
      .field("_puzzleUnlockButton", &M::_puzzleUnlockButton)
      .field("_puzzleUnlockButtonGray", &M::_puzzleUnlockButtonGray)
      .field("_cookImage", &M::_cookImage)
      .field("_question", &M::_question)
      .field("_requireCookCountText", &M::_requireCookCountText)
      .field("currentCookCount", &M::currentCookCount)
      .field("_cookCountGauge", &M::_cookCountGauge)
      .field("_cookCountGaugeText", &M::_cookCountGaugeText)
      .field("storyUnlock", &M::storyUnlock)
      .field("puzzleUnlock", &M::puzzleUnlock)
      .field("noticeNewStory", &M::noticeNewStory)
      .field("noticeNewPuzzle", &M::noticeNewPuzzle)
      .field("tutorialMenu4", &M::tutorialMenu4)
      .field("countryNum", &M::countryNum)
      .op("RefreshStoryInfo", &M::RefreshStoryInfo)
      .op("NoticeCheck", &M::NoticeCheck)
      .op("StoryTextRefresh", &M::StoryTextRefresh)
      .op(kLanguageChanged, &M::StoryTextRefresh);
}

namespace {

// An unset handle is skipped, so an entry may leave out frames or buttons it does not use.
void Show(const Handle<GameObject>& g, bool shown) {
  if (GameObject* o = g.get()) o->SetActive(shown);
}

// The messages in CheckContent spell these limits out as text, so a change here needs the same
// change there.
constexpr int kStoryCount = 8;
constexpr int kRecipeCount = 7;

}  // namespace

// Returns the first problem found, or an empty string when the entry is usable.
std::string CStoryInfo::CheckContent() const {
  if (_storyIndex < 1 || _storyIndex > kStoryCount)
    return "_storyIndex " + std::to_string(_storyIndex) + " is not a story (1 to 8)";
  // The hidden story is opened by a code, not by cooking, so its recipe and cook count are not
  // checked.
  if (!_hiddenPuzzle) {
    if (_makeCookIndex < 1 || _makeCookIndex > kRecipeCount)
      return "_makeCookIndex " + std::to_string(_makeCookIndex) + " is not a recipe (1 to 7)";
    if (_requireCookCount < 1) return "_requireCookCount must be at least 1";
  }
  if (_storyTextScroll < 1) return "_storyTextScroll must be at least 1";
  if (!Assets::SpriteFile(StorySprite()))
    return "story " + std::to_string(_storyIndex) + " has no picture " + StorySprite();
  return {};
}

void CStoryInfo::Start() {
  // The texts are converted in place, before the first display, so later readers such as the
  // description window get real line breaks without converting again.
  for (LocText* texts : {&_storyTexts, &_storyTitleTexts, &_storyNumTexts})
    for (std::string& s : texts->texts) s = ReplaceLineBreakEscapes(s);
  StoryTextRefresh();
}

void CStoryInfo::StoryTextRefresh() {
  countryNum = CurrentLanguage();
  if (Text* t = _storyNumText.get()) t->SetText(_storyNumTexts.Get(countryNum));
  if (Text* t = _storyTitleText.get()) t->SetText(_storyTitleTexts.Get(countryNum));
}

void CStoryInfo::RefreshStoryInfo() {
  if (PlayerPrefs::GetInt(ItemKey(keys::kStory, _storyIndex)) > 0) RefreshUnlocked();
  else RefreshLocked();
}

void CStoryInfo::RefreshLocked() {
  storyUnlock = false;
  Show(_unlockFrame, false);
  Show(_lockFrame, true);
  // The entered code swaps both button pairs: before it the code button is live and the unlock
  // button gray, afterwards the reverse. The return keeps the hidden story away from the recipe
  // gauge below.
  if (_hiddenPuzzle) {
    bool entered = PlayerPrefs::GetInt(keys::kHiddenStoryCodeUnlock) > 0;
    Show(_storyUnlockButton, entered);
    Show(_storyUnlockButtonGray, !entered);
    Show(_hiddenCodeButton, !entered);
    Show(_hiddenCodeButtonGray, entered);
    // A refresh only raises this flag and never lowers it; NoticeCheck does the clearing.
    if (entered) noticeNewStory = true;
    return;
  }
  // The dish is uncovered once the number of open recipes reaches this one: recipe 3 needs at
  // least 3. Below that the picture and question mark are left untouched.
  if (PlayerPrefs::GetInt(keys::kOpenCooks) >= _makeCookIndex) {
    if (Image* i = _cookImage.get()) i->SetColor(Color{1, 1, 1, 1});
    Show(_question, false);
  }
  Text* count = _requireCookCountText.get();
  if (!count) return;
  // At least 1, so the two divisions below never divide by zero.
  const int need = std::max(_requireCookCount, 1);
  // Cooks beyond the requirement count as exactly enough. With 5 needed, 3 cooks fill the gauge to
  // 0.6 and show 60 percent, while 7 cooks are held at 5 and show a full gauge.
  currentCookCount = std::clamp(PlayerPrefs::GetInt(ItemKey(keys::kCookSuccessCount, _makeCookIndex)), 0, need);
  count->SetText(std::to_string(_requireCookCount));
  if (Image* g = _cookCountGauge.get())
    g->SetFillAmount(static_cast<float>(currentCookCount) / static_cast<float>(need));
  if (Text* t = _cookCountGaugeText.get())
    t->SetText(FormatN1(static_cast<double>(currentCookCount) * 100.0 / static_cast<double>(need)) + "%");
  bool ready = currentCookCount >= need;
  Show(_storyUnlockButton, ready);
  Show(_storyUnlockButtonGray, !ready);
  if (ready) noticeNewStory = true;
}

void CStoryInfo::RefreshUnlocked() {
  storyUnlock = true;
  Show(_unlockFrame, true);
  Show(_lockFrame, false);
  // Puzzle numbers match story numbers, so story 4 looks at puzzle 4. A piece not yet put is what
  // raises the puzzle notice.
  puzzleUnlock = PlayerPrefs::GetInt(ItemKey(keys::kPuzzle, _storyIndex)) > 0;
  Show(_puzzleUnlockButton, !puzzleUnlock);
  Show(_puzzleUnlockButtonGray, puzzleUnlock);
  if (!puzzleUnlock) noticeNewPuzzle = true;
}

// The flags must be cleared before the refresh, or a notice from an earlier check would survive
// after the story was unlocked or the piece put.
void CStoryInfo::NoticeCheck() {
  noticeNewStory = false;
  noticeNewPuzzle = false;
  RefreshStoryInfo();
  tutorialMenu4 = PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 4));
  // Notices wait until this tutorial step is saved as exactly 2. The flags are already up to date
  // by then, even when no window opens.
  if (tutorialMenu4 != 2) return;
  if (!noticeNewStory && !noticeNewPuzzle) return;
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  if (!menu) return;
  GameObject* badge = menu->_storyNotice.get();
  // A refresh takes either the locked or the unlocked path, so just one of the two flags can be
  // set here. The words are written before the window opens.
  if (CStoryNoticeInfo* notice = badge ? badge->GetComponent<CStoryNoticeInfo>() : nullptr) {
    if (noticeNewStory) notice->NoticeNewStory();
    else notice->NoticeNewPuzzle();
  }
  menu->OpenWindow("storyNotice");
}

}  // namespace grumo
