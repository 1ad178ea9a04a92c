/*
 * Runs the lobby: it finds windows by name, has them open or close and keeps openWindowName in
 * step for the stacked ones. Windows reach windows_ through their own Awake, through scene scans
 * in Awake and Start, and through a rescan when a name is not found; RegisterWindow drops the
 * repeats this causes. The level display, the lists and the trip actions work from PlayerPrefs and
 * CGameDataManager, and each handles a missing data manager in its own way. The sounds all pass
 * through Play, which soundOnOff gates.
 */
#include "game/lobby/CMenuSelectManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CCookInfo.h"
#include "game/lobby/CLobbyWindow.h"
#include "game/lobby/CStoryInfo.h"
#include "game/lobby/CTimeManager.h"
#include "game/lobby/CToolInfo.h"
#include "game/lobby/CTripInfo.h"
#include "game/services/GameServices.h"

namespace grumo {

ENG_REGISTER(CMenuSelectManager)

void CMenuSelectManager::Reflect(TypeBuilder<CMenuSelectManager>& t) {
  ReflectInstance(t);
  using M = CMenuSelectManager;
  t.order(order::kMenuSelectManager)
      .field("buttonSound1", &M::buttonSound1)
      .field("buttonSound2", &M::buttonSound2)
      .field("successSound", &M::successSound)
      .field("failSound", &M::failSound)
      .field("soundOnOff", &M::soundOnOff)
      .field("_level", &M::_level)
      .field("_expGauge", &M::_expGauge)
      .field("_expText", &M::_expText)
      .field("_tripWindow", &M::_tripWindow)
      .field("_cookWindow", &M::_cookWindow)
      .field("_toolWindow", &M::_toolWindow)
      .field("_storyWindow", &M::_storyWindow)
      .field("_cookResultWindow", &M::_cookResultWindow)
      .field("_levelUpWindow", &M::_levelUpWindow)
      .field("_toolResultWindow", &M::_toolResultWindow)
      .field("_cookDescWindow", &M::_cookDescWindow)
      .field("_toolDescWindow", &M::_toolDescWindow)
      .field("_storyDescWindow", &M::_storyDescWindow)
      .field("_adsRewardWindow", &M::_adsRewardWindow)
      .field("_endingCautionWindow", &M::_endingCautionWindow)
      .field("_outgameOptionWindow", &M::_outgameOptionWindow)
      .field("_creditWindow", &M::_creditWindow)
      .field("_appQuitWindow", &M::_appQuitWindow)
      .field("_offlineCautionWindow", &M::_offlineCautionWindow)
      .field("_cookNotice", &M::_cookNotice)
      .field("_toolNotice", &M::_toolNotice)
      .field("_storyNotice", &M::_storyNotice)
      .field("_resultLevel", &M::_resultLevel)
      .field("_iconLevelUpAbility", &M::_iconLevelUpAbility)
      .field("_levelUpRewardBefore", &M::_levelUpRewardBefore)
      .field("_levelUpRewardAfter", &M::_levelUpRewardAfter)
      .field("levelUpShowReadyOn", &M::levelUpShowReadyOn)
      .field("_toolImage", &M::_toolImage)
      .field("_toolLevel", &M::_toolLevel)
      .field("_toolUpgradeInfoes", &M::_toolUpgradeInfoes)
      .field("_toolInfo16", &M::_toolInfo16)
      .field("_puzzleSet", &M::_puzzleSet)
      .field("_cookDescImage", &M::_cookDescImage)
      .field("_cookDescTitle", &M::_cookDescTitle)
      .field("_cookDescText", &M::_cookDescText)
      .field("_toolDescImage", &M::_toolDescImage)
      .field("_toolDescPanels", &M::_toolDescPanels)
      .field("_storyImage", &M::_storyImage)
      .field("_storyDescText", &M::_storyDescText)
      .field("_adsRewardImage", &M::_adsRewardImage)
      .field("_tripScroll", &M::_tripScroll)
      .field("_cookScroll", &M::_cookScroll)
      .field("_toolScroll", &M::_toolScroll)
      .field("_cookInfoScroll", &M::_cookInfoScroll)
      .field("_toolInfoScroll", &M::_toolInfoScroll)
      .field("_storyInfoScroll", &M::_storyInfoScroll)
      .field("openWindowName", &M::openWindowName)
      .field("openChapters", &M::openChapters)
      .field("openCooks", &M::openCooks)
      .op("OpenWindow", &M::OpenWindow)
      .op("CloseWindow", &M::CloseWindow)
      .op("RefreshLevel", &M::RefreshLevel)
      .op("AllNoticeCheck", &M::AllNoticeCheck)
      .op("AllNoticeClose", &M::AllNoticeClose)
      .op("SetScrollTrip", &M::SetScrollTrip)
      .op("SetScrollCook", &M::SetScrollCook)
      .op("SetScrollTool", &M::SetScrollTool)
      .op("SetScrollInit", &M::SetScrollInitOp)
      .op("ButtonSound1", &M::ButtonSound1)
      .op("ButtonSound2", &M::ButtonSound2)
      .op("GameReset", &M::GameReset)
      .op("AchievementShow", &M::AchievementShow)
      .op("TripUnlock", &M::TripUnlock)
      .op("TripStartButtonClick", &M::TripStartButtonClick)
      .op("CookTryButton", &M::CookTryButton)
      .op("CookUnlock", &M::CookUnlock)
      .op("CookDescSet", &M::CookDescSet)
      .op("ToolUnlock", &M::ToolUnlock)
      .op("ToolDescSet", &M::ToolDescSet)
      .op("NextToolRefresh", &M::NextToolRefresh)
      .op("ToolUnlockNextReady", &M::ToolUnlockNextReady)
      .op("ToolUpgradeButton", &M::ToolUpgradeButton)
      .op("StoryUnlock", &M::StoryUnlock)
      .op("StoryInfoSet", &M::StoryInfoSet)
      .op("PuzzlePut", &M::PuzzlePut);
}

void CMenuSelectManager::Awake() {
  // The instance is set before anything else here, because windows look it up in their own Awake
  // to register.
  _instance = Ref<CMenuSelectManager>(this);
  CollectWindows();
}

void CMenuSelectManager::Start() {
  // Windows of objects built after this one's Awake are in the scene by now.
  CollectWindows();
  // The saved setting replaces the field's default of 1, so sounds asked for before this point
  // ignore the player's choice.
  soundOnOff = PlayerPrefs::GetInt(keys::kSound);
  RefreshLevel();
  // The list is a reflected field and may arrive filled from content; it has to begin empty, or
  // the back key would unwind windows that were never opened.
  openWindowName.clear();
}

void CMenuSelectManager::OnDestroy() {
  // If another controller has become the instance since, it is left in place.
  if (_instance.get() == this) _instance.reset();
}

// --- helpers -----------------------------------------------------------------------

void CMenuSelectManager::Play(const Handle<AudioSource>& source) const {
  // Only the exact value 1 plays; any other number mutes.
  if (soundOnOff != 1) return;
  if (AudioSource* s = source.get()) s->Play();
}

bool CMenuSelectManager::IsSoundName(const std::string& n) {
  return n == "buttonSound1" || n == "buttonSound2" || n == "successSound" || n == "failSound";
}

// The names here must match those in IsSoundName, which the windows' content check relies on. An
// unknown name is silent here.
void CMenuSelectManager::PlaySound(const std::string& n) const {
  if (n == "buttonSound1") Play(buttonSound1);
  else if (n == "buttonSound2") Play(buttonSound2);
  else if (n == "successSound") Play(successSound);
  else if (n == "failSound") Play(failSound);
}

void CMenuSelectManager::Trigger(const Handle<GameObject>& badge, const std::string& trigger) const {
  GameObject* w = badge.get();
  if (!w) return;
  if (auto* a = w->GetComponent<Animator>()) a->SetTrigger(trigger);
  else Log::Info("MenuSelectManager: " + w->name + " has no animator for \"" + trigger + "\"");
}

void CMenuSelectManager::Send(const Handle<GameObject>& window, const std::string& op) const {
  if (GameObject* w = window.get()) w->SendMessage(op);
}

void CMenuSelectManager::RemoveFirst(const std::string& windowName) {
  // The search runs from the oldest entry: with A, B, A listed, closing A leaves B, A.
  auto it = std::find(openWindowName.begin(), openWindowName.end(), windowName);
  if (it != openWindowName.end()) openWindowName.erase(it);
}

void CMenuSelectManager::ButtonSound1() { Play(buttonSound1); }
void CMenuSelectManager::ButtonSound2() { Play(buttonSound2); }

// --- windows -----------------------------------------------------------------------

void CMenuSelectManager::RegisterWindow(CLobbyWindow* window) {
  if (!window) return;
  // Handles of destroyed windows go first. This frees their names for a new window and lets the
  // loop below use each handle without a null test.
  std::erase_if(windows_, [](const Handle<CLobbyWindow>& w) { return !w.get(); });
  for (const Handle<CLobbyWindow>& w : windows_) {
    // The same window arrives more than once, from its own Awake and from the scans, so a repeat
    // is not reported as a clash of names.
    if (w.get() == window) return;
    if (w->_windowName == window->_windowName) {
      Log::Info("MenuSelectManager: a second window named \"" + window->_windowName + "\" is ignored (" +
                window->gameObject()->Path() + ")");
      return;
    }
  }
  windows_.emplace_back(window);
}

void CMenuSelectManager::CollectWindows() {
  // Objects already being destroyed are passed over, so a window on its way out cannot take a name
  // its replacement needs.
  for (GameObject* o : gameObject()->engine().Objects())
    if (!o->isDestroying())
      for (CLobbyWindow* w : o->GetComponents<CLobbyWindow>()) RegisterWindow(w);
}

CLobbyWindow* CMenuSelectManager::FindWindow(const std::string& name) {
  auto find = [&]() -> CLobbyWindow* {
    for (const Handle<CLobbyWindow>& w : windows_)
      if (CLobbyWindow* window = w.get(); window && window->_windowName == name) return window;
    return nullptr;
  };
  if (CLobbyWindow* window = find()) return window;
  // A miss costs a walk over all the scene's objects, and a name that no window has pays for it on
  // every call.
  CollectWindows();
  return find();
}

void CMenuSelectManager::OpenWindow(std::string name) {
  CLobbyWindow* window = FindWindow(name);
  // An unknown name does nothing at all here, while CloseWindow still makes its click.
  if (!window) return;
  window->Open(*this);
  // The name is listed after Open returns, so code run by the opening does not find it there.
  // Opening the same stacked window twice lists it twice, and each close then takes one entry
  // away.
  if (window->_stacked) openWindowName.push_back(name);
}

void CMenuSelectManager::CloseWindow(std::string name) {
  CLobbyWindow* window = FindWindow(name);
  if (!window) {
    ButtonSound2();  // an unknown name still clicks
    return;
  }
  window->Close(*this);
  // The name is still listed while Close runs, so OnClosed must not take the list as already
  // updated.
  if (window->_stacked) RemoveFirst(name);
}

// --- level and notices -------------------------------------------------------------

void CMenuSelectManager::RefreshLevel() {
  int level = PlayerPrefs::GetInt(keys::kPlayerLevel);
  int exp = PlayerPrefs::GetInt(keys::kExp);
  CGameDataManager* data = CGameDataManager::Instance();
  // With no experience table the level is shown as saved, and the gauge and its text keep what
  // they had.
  if (!data) {
    if (Text* t = _level.get()) t->SetText(std::to_string(level));
    return;
  }
  // Entry i holds the experience needed at level i + 1, so a table of 10 entries allows levels 1
  // to 11, and level 11 has no entry.
  const std::vector<int>& required = data->levelRequireExp;
  // A damaged level is shown within the table: the first level up to the top one.
  level = std::clamp(level, 1, static_cast<int>(required.size()) + 1);
  if (Text* t = _level.get()) t->SetText(std::to_string(level));
  // These are the top level's values; any lower level replaces both below.
  float fill = 1;
  std::string text = "Max Level";
  if (level < static_cast<int>(required.size()) + 1) {
    // A broken save (level 0 or below) reads as the first level rather than past the table.
    int need = required[static_cast<size_t>(std::max(level, 1) - 1)];
    // With 30 of 120 the gauge fills to 0.25. With 150 of 120 it stops at 1, while the text still
    // reads 150 / 120.
    fill = std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.f, 1.f);
    text = std::to_string(exp) + " / " + std::to_string(need);
  }
  if (Image* g = _expGauge.get()) g->SetFillAmount(fill);
  if (Text* t = _expText.get()) t->SetText(text);
}

void CMenuSelectManager::AllNoticeClose() {
  // Closing triggers the badges' animators directly, while AllNoticeCheck goes to the list windows
  // and leaves the answer to their components.
  Trigger(_cookNotice, "CloseNotice");
  Trigger(_toolNotice, "CloseNotice");
  Trigger(_storyNotice, "CloseNotice");
}

void CMenuSelectManager::AllNoticeCheck() {
  Send(_cookWindow, "NoticeCheck");
  Send(_toolWindow, "NoticeCheck");
  Send(_storyWindow, "NoticeCheck");
}

// --- scroll lists ------------------------------------------------------------------

void CMenuSelectManager::PlaceList(RectTransform* content, int offset, int height) {
  if (!content) return;
  // The offset becomes the local y, and x is put back to 0, so any sideways shift is lost.
  content->transform()->SetLocalPosition({0, static_cast<float>(offset)});
  content->SetSize({static_cast<float>(kListWidth), static_cast<float>(height)});
}

void CMenuSelectManager::SetScrollTrip(int n) {
  CGameDataManager* data = CGameDataManager::Instance();
  // Without the data manager the count equals n, so no spare row is added.
  int count = data ? data->chapterCount : n;
  // One spare row is added while chapters remain. With n = 3 of more, the height is 690 + 20 + 230
  // = 940 and the offset is 690 - 645 = 45; with n = 2 the offset would be negative and stays 0.
  int height = n * kRowPitch + 20 + (n < count ? kRowPitch : 0);
  PlaceList(_tripScroll.get(), std::max(0, n * kRowPitch - 645), height);
}

void CMenuSelectManager::SetScrollCook(int n) {
  CGameDataManager* data = CGameDataManager::Instance();
  int count = data ? data->cookCount : 7;
  // The count is held within the table, so a number too large cannot stretch the list. At 7 of 7
  // the height is 1610 + 20 = 1630 with no spare row.
  n = std::clamp(n, 0, count);
  int height = n * kRowPitch + 20 + (n < count ? kRowPitch : 0);
  PlaceList(_cookScroll.get(), std::max(0, n * kRowPitch - 645), height);
}

void CMenuSelectManager::SetScrollTool(int rewardTool) {
  CGameDataManager* data = CGameDataManager::Instance();
  int count = data ? data->toolCount : 16;
  int open = std::clamp(PlayerPrefs::GetInt(keys::kOpenTools), 0, count);
  // Zero means no chosen tool and takes the row after the last open one. Rows count from 1, and
  // count + 1 is allowed because that row is reached when all tools are open.
  int row = rewardTool != 0 ? std::clamp(rewardTool, 0, count + 1) : open + 1;
  int height = open * kRowPitch + kToolListTop + (open < count ? kRowPitch : 0);
  // The chosen row's top comes to the middle of the 860-high view.
  int rowTop = kToolListTop + (row - 1) * kRowPitch;
  // With 5 tools open and no chosen tool, row 6 has its top at 200 + 5 * 230 = 1350, so the offset
  // is 920 and the height 1580. Row 1 would give -230 and is held at 0.
  PlaceList(_toolScroll.get(), std::max(0, rowTop - 430), height);
}

void CMenuSelectManager::SetScrollInit(RectTransform* scroll) {
  if (scroll) scroll->transform()->SetLocalPosition({0, 0});
}

// --- services ----------------------------------------------------------------------

void CMenuSelectManager::GameReset() {
  if (CGameDataManager* data = CGameDataManager::Instance()) {
    data->GameDataInitialization();
    data->ResearchDataInitialization();
  }
}

void CMenuSelectManager::AchievementShow() {
  ButtonSound1();
  GameServices::Get().ShowAchievementsUI();
}

// --- trips -------------------------------------------------------------------------

void CMenuSelectManager::TripUnlock(int chapterNum) {
  ButtonSound2();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  // The chapter is stored as open before the list refreshes, so the refresh can show it; the save
  // date follows even when there is no trip window.
  data->SaveChapterOpen(chapterNum);
  if (GameObject* w = _tripWindow.get())
    if (auto* info = w->GetComponent<CTripInfo>()) info->TripInfoRefresh();
  data->SaveGameDataDate();
}

void CMenuSelectManager::TripStartButtonClick(int chapterNum) {
  ButtonSound1();
  // The chapter is stored even without a data manager; in that case no heart is used and no save
  // date is written.
  PlayerPrefs::SetInt(keys::kChapter, chapterNum);
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  data->HeartUse(1);
  // The heart display is refreshed only after the heart is used, or it would show the count from
  // before the trip.
  if (CTimeManager* tm = CTimeManager::Instance()) tm->HeartInfoRefresh();
  data->SaveGameDataDate();
}

}  // namespace grumo
