#include "game/lobby/CMenuSelectManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/lobby/CTimeManager.h"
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
      .op("TripStartButtonClick", &M::TripStartButtonClick);
}

void CMenuSelectManager::Awake() { _instance = Ref<CMenuSelectManager>(this); }

void CMenuSelectManager::Start() {
  soundOnOff = PlayerPrefs::GetInt("gdSound");
  RefreshLevel();
  openWindowName.clear();
}

void CMenuSelectManager::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

// --- helpers -----------------------------------------------------------------------

void CMenuSelectManager::Play(const Handle<AudioSource>& source) const {
  if (soundOnOff != 1) return;
  if (AudioSource* s = source.get()) s->Play();
}

void CMenuSelectManager::Trigger(const Handle<GameObject>& window, const std::string& trigger) const {
  GameObject* w = window.get();
  if (!w) return;
  if (auto* a = w->GetComponent<Animator>()) a->SetTrigger(trigger);
  else Log::Info("MenuSelectManager: " + w->name + " has no animator for \"" + trigger + "\"");
}

void CMenuSelectManager::Send(const Handle<GameObject>& window, const std::string& op) const {
  if (GameObject* w = window.get()) w->SendMessage(op);
}

void CMenuSelectManager::Activate(const Handle<GameObject>& window) const {
  if (GameObject* w = window.get()) w->SetActive(true);
}

void CMenuSelectManager::Deactivate(const Handle<GameObject>& window) const {
  if (GameObject* w = window.get()) w->SetActive(false);
}

void CMenuSelectManager::RemoveFirst(const std::string& windowName) {
  auto it = std::find(openWindowName.begin(), openWindowName.end(), windowName);
  if (it != openWindowName.end()) openWindowName.erase(it);
}

void CMenuSelectManager::ButtonSound1() { Play(buttonSound1); }
void CMenuSelectManager::ButtonSound2() { Play(buttonSound2); }

// --- windows -----------------------------------------------------------------------

void CMenuSelectManager::OpenWindow(std::string name) {
  bool stacked = true;
  if (name == "trip") {
    ButtonSound1();
    Send(_tripWindow, "TripInfoRefresh");
    Trigger(_tripWindow, "Open");
    AllNoticeClose();
    openChapters = PlayerPrefs::GetInt("gdOpenChapters");
    SetScrollTrip(openChapters);
  } else if (name == "cook") {
    ButtonSound1();
    Send(_cookWindow, "RefreshSilhouetteSub");
    Send(_cookWindow, "RefreshCookInfo");
    Trigger(_cookWindow, "Open");
    AllNoticeClose();
    openCooks = PlayerPrefs::GetInt("gdOpenCooks");
    SetScrollCook(openCooks);
  } else if (name == "tool") {
    ButtonSound1();
    Send(_toolWindow, "RefreshToolInfo");
    if (CTimeManager* tm = CTimeManager::Instance()) tm->ToolBoxInfoRefresh();
    Trigger(_toolWindow, "Open");
    AllNoticeClose();
    SetScrollTool(1);
  } else if (name == "story") {
    ButtonSound1();
    Send(_storyWindow, "RefreshStoryInfo");
    Send(_puzzleSet, "RefreshPuzzleSet");
    Trigger(_storyWindow, "Open");
    AllNoticeClose();
  } else if (name == "cookResult") {
    Activate(_cookResultWindow);
    Trigger(_cookResultWindow, "Open");
  } else if (name == "toolResult") {
    Play(successSound);
    Activate(_toolResultWindow);
    Send(_toolResultWindow, "RefreshToolUpgradeInfo");
    Trigger(_toolResultWindow, "Open");
  } else if (name == "levelUp") {
    Play(successSound);
    Activate(_levelUpWindow);
    Trigger(_levelUpWindow, "Open");
  } else if (name == "cookDesc") {
    ButtonSound1();
    Activate(_cookDescWindow);
    Trigger(_cookDescWindow, "Open");
    SetScrollInit(_cookInfoScroll.get());
  } else if (name == "toolDesc") {
    ButtonSound1();
    Activate(_toolDescWindow);
    Send(_toolDescWindow, "RefreshToolDesc");
    Trigger(_toolDescWindow, "Open");
    SetScrollInit(_toolInfoScroll.get());
  } else if (name == "storyDesc") {
    ButtonSound1();
    Activate(_storyDescWindow);
    Trigger(_storyDescWindow, "Open");
    SetScrollInit(_storyInfoScroll.get());
  } else if (name == "endingCaution") {
    ButtonSound1();
    Activate(_endingCautionWindow);
    Trigger(_endingCautionWindow, "Open");
  } else if (name == "option") {
    ButtonSound1();
    Activate(_outgameOptionWindow);
    Trigger(_outgameOptionWindow, "Open");
    AllNoticeClose();
  } else {
    stacked = false;
    if (name == "adsReward") {
      ButtonSound1();
      Activate(_adsRewardWindow);
      Send(_adsRewardWindow, "RefreshAdsReward");
      Trigger(_adsRewardWindow, "Open");
    } else if (name == "appQuit") {
      Play(failSound);
      Activate(_appQuitWindow);
    } else if (name == "offlineCaution") {
      ButtonSound1();
      Activate(_offlineCautionWindow);
    } else if (name == "credit") {
      ButtonSound1();
      Activate(_creditWindow);
    } else if (name == "cookNotice") {
      Activate(_cookNotice);
    } else if (name == "toolNotice") {
      Activate(_toolNotice);
    } else if (name == "storyNotice") {
      Activate(_storyNotice);
    }
  }
  if (stacked) {
    openWindowName.push_back(name);
    if (name == "levelUp") levelUpShowReadyOn = false;
  }
}

void CMenuSelectManager::CloseWindow(std::string name) {
  ButtonSound2();
  const Handle<GameObject>* mainWindow = name == "trip"    ? &_tripWindow
                                         : name == "cook"  ? &_cookWindow
                                         : name == "tool"  ? &_toolWindow
                                         : name == "story" ? &_storyWindow
                                                           : nullptr;
  if (mainWindow) {
    Trigger(*mainWindow, "Close");
    AllNoticeCheck();
    RemoveFirst(name);
    return;
  }
  const Handle<GameObject>* popup = name == "cookResult"      ? &_cookResultWindow
                                    : name == "toolResult"    ? &_toolResultWindow
                                    : name == "levelUp"       ? &_levelUpWindow
                                    : name == "cookDesc"      ? &_cookDescWindow
                                    : name == "toolDesc"      ? &_toolDescWindow
                                    : name == "storyDesc"     ? &_storyDescWindow
                                    : name == "endingCaution" ? &_endingCautionWindow
                                    : name == "option"        ? &_outgameOptionWindow
                                                              : nullptr;
  if (popup) {
    Trigger(*popup, "Close");
    RemoveFirst(name);
  } else if (name == "adsReward") {
    Trigger(_adsRewardWindow, "Close");
  } else if (name == "appQuit") {
    Deactivate(_appQuitWindow);
  } else if (name == "offlineCaution") {
    Deactivate(_offlineCautionWindow);
  }
}

// --- level and notices -------------------------------------------------------------

void CMenuSelectManager::RefreshLevel() {
  int level = PlayerPrefs::GetInt("gdPlayerLevel");
  int exp = PlayerPrefs::GetInt("gdExp");
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) {
    if (Text* t = _level.get()) t->SetText(std::to_string(level));
    return;
  }
  const std::vector<int>& required = data->levelRequireExp;
  // A damaged level is shown within the table: the first level up to the top one.
  level = std::clamp(level, 1, static_cast<int>(required.size()) + 1);
  if (Text* t = _level.get()) t->SetText(std::to_string(level));
  float fill = 1;
  std::string text = "Max Level";
  if (level < static_cast<int>(required.size()) + 1) {
    // A broken save (level 0 or below) reads as the first level rather than past the table.
    int need = required[static_cast<size_t>(std::max(level, 1) - 1)];
    fill = std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.f, 1.f);
    text = std::to_string(exp) + " / " + std::to_string(need);
  }
  if (Image* g = _expGauge.get()) g->SetFillAmount(fill);
  if (Text* t = _expText.get()) t->SetText(text);
}

void CMenuSelectManager::AllNoticeClose() {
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
  content->transform()->SetLocalPosition({0, static_cast<float>(offset)});
  content->SetSize({static_cast<float>(kListWidth), static_cast<float>(height)});
}

void CMenuSelectManager::SetScrollTrip(int n) {
  CGameDataManager* data = CGameDataManager::Instance();
  int count = data ? data->chapterCount : n;
  int height = n * kRowPitch + 20 + (n < count ? kRowPitch : 0);
  PlaceList(_tripScroll.get(), std::max(0, n * kRowPitch - 645), height);
}

void CMenuSelectManager::SetScrollCook(int n) {
  CGameDataManager* data = CGameDataManager::Instance();
  int count = data ? data->cookCount : 7;
  n = std::clamp(n, 0, count);
  int height = n * kRowPitch + 20 + (n < count ? kRowPitch : 0);
  PlaceList(_cookScroll.get(), std::max(0, n * kRowPitch - 645), height);
}

void CMenuSelectManager::SetScrollTool(int rewardTool) {
  CGameDataManager* data = CGameDataManager::Instance();
  int count = data ? data->toolCount : 16;
  int open = std::clamp(PlayerPrefs::GetInt("gdOpenTools"), 0, count);
  int row = rewardTool != 0 ? std::clamp(rewardTool, 0, count + 1) : open + 1;
  int height = open * kRowPitch + 170 + (open < count ? kRowPitch : 0);
  PlaceList(_toolScroll.get(), std::max(0, row * kRowPitch - 490), height);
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
  data->SaveChapterOpen(chapterNum);
  if (GameObject* w = _tripWindow.get())
    if (auto* info = w->GetComponent<CTripInfo>()) info->TripInfoRefresh();
  data->SaveGameDataDate();
}

void CMenuSelectManager::TripStartButtonClick(int chapterNum) {
  ButtonSound1();
  PlayerPrefs::SetInt("Chapter", chapterNum);
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  data->HeartUse(1);
  if (CTimeManager* tm = CTimeManager::Instance()) tm->HeartInfoRefresh();
  data->SaveGameDataDate();
}

}  // namespace grumo
