/*
 * Runs the lobby's settings window. A press plays its click, stores the choice, updates the
 * running sound or music object, and ends in OptionCheckRefresh. That method reads the settings
 * back from the preferences, redraws marks and buttons, and goes on to LanguageChangeRefresh,
 * which rewrites this window's labels and sends each listed panel its own refresh operation by
 * name. Sound and music presses therefore refresh the texts as well.
 */
#include "game/presentation/COutgameOptionWindow.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CStoryInfo.h"
#include "game/presentation/CLobbySoundManager.h"
#include "game/presentation/Language.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(COutgameOptionWindow)

void COutgameOptionWindow::Reflect(TypeBuilder<COutgameOptionWindow>& t) {
  using W = COutgameOptionWindow;
  // The kLanguageChanged entry at the end leads to OptionTextRefresh, so that message rewrites
  // only this window's labels and not the other panels.
  t.field("lobbySoundManager", &W::lobbySoundManager)
      .field("_outgameOptionTexts", &W::_outgameOptionTexts)
      .field("_outgameOptionTitles1", &W::_outgameOptionTitles1)
      .field("_outgameOptionTitles2", &W::_outgameOptionTitles2)
      .field("_outgameOptionTitles3", &W::_outgameOptionTitles3)
      .field("_outgameOptionTitles4", &W::_outgameOptionTitles4)
      .field("_outgameOptionTitles5", &W::_outgameOptionTitles5)
      .field("_soundOnSelect", &W::_soundOnSelect)
      .field("_soundOffSelect", &W::_soundOffSelect)
      .field("_bgmOnSelect", &W::_bgmOnSelect)
      .field("_bgmOffSelect", &W::_bgmOffSelect)
      .field("_languageKorOnSelect", &W::_languageKorOnSelect)
      .field("_languageUsaOnSelect", &W::_languageUsaOnSelect)
      .field("_soundOnButton", &W::_soundOnButton)
      .field("_soundOffButton", &W::_soundOffButton)
      .field("_bgmOnButton", &W::_bgmOnButton)
      .field("_bgmOffButton", &W::_bgmOffButton)
      .field("_languageKorOnButton", &W::_languageKorOnButton)
      .field("_languageUsaOnButton", &W::_languageUsaOnButton)
      .field("_tripInfo", &W::_tripInfo)
      .field("_storyInfos", &W::_storyInfos)
      .field("_endingCaution", &W::_endingCaution)
      .field("_hiddenRecipeMemo", &W::_hiddenRecipeMemo)
      .field("_offlineCautionWindow", &W::_offlineCautionWindow)
      .field("_appQuitWindow", &W::_appQuitWindow)
      .field("_tutorialMenu1", &W::_tutorialMenu1)
      .field("_tutorialMenu2", &W::_tutorialMenu2)
      .field("_tutorialMenu3", &W::_tutorialMenu3)
      .field("_tutorialMenu4", &W::_tutorialMenu4)
      .field("_tutorialHowToPlay", &W::_tutorialHowToPlay)
      .field("_tutorialZoom", &W::_tutorialZoom)
      .field("_toolLastMission", &W::_toolLastMission)
      .field("sound", &W::sound)
      .field("bgm", &W::bgm)
      .field("countryNum", &W::countryNum)
      .op("SoundOnOff", &W::SoundOnOff)
      .op("BgmOnOff", &W::BgmOnOff)
      .op("LanguageSelect", &W::LanguageSelect)
      .op("OptionCheckRefresh", &W::OptionCheckRefresh)
      .op("LanguageChangeRefresh", &W::LanguageChangeRefresh)
      .op(kLanguageChanged, &W::OptionTextRefresh);
}

// For value 1 the on mark shows, the off mark hides, the on button is disabled and the off button
// usable; 0 gives the reverse. Each handle is checked alone, so a window may lack some of the four
// parts.
void ShowSwitch(int value, const Handle<GameObject>& onMark, const Handle<GameObject>& offMark,
                const Handle<Button>& onButton, const Handle<Button>& offButton) {
  bool on = value != 0;
  if (GameObject* o = onMark.get()) o->SetActive(on);
  if (GameObject* o = offMark.get()) o->SetActive(!on);
  if (Button* b = onButton.get()) b->SetInteractable(!on);
  if (Button* b = offButton.get()) b->SetInteractable(on);
}

void COutgameOptionWindow::Start() { OptionCheckRefresh(); }

void COutgameOptionWindow::SoundOnOff(int soundSwitch) {
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  // The click is heard under the switch as it was before this press.
  if (menu) menu->ButtonSound1();
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveSoundOnOff(soundSwitch);
  // The menu holds its own copy of the switch, which has to change along with the stored one.
  // Anything but 1 becomes 0 here, so 2 counts as off.
  if (menu) menu->soundOnOff = soundSwitch == 1 ? 1 : 0;
  OptionCheckRefresh();
}

void COutgameOptionWindow::BgmOnOff(int BgmSwitch) {
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->ButtonSound1();
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveBgmOnOff(BgmSwitch);
  // Applies the change to the track at once. As with the effects, only exactly 1 turns the music
  // on.
  if (CLobbySoundManager* music = lobbySoundManager.get()) {
    if (BgmSwitch == 1) music->LobbyBgmOn();
    else music->LobbyBgmOff();
  }
  OptionCheckRefresh();
}

void COutgameOptionWindow::LanguageSelect(int languageNum) {
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->ButtonSound1();
  // Stores the choice and redraws every text that follows the language.
  ChangeLanguage(gameObject()->engine(), languageNum);
  // Has to follow ChangeLanguage: it reads the stored language again to set the marks, and would
  // otherwise show the previous choice.
  OptionCheckRefresh();
}

void COutgameOptionWindow::OptionCheckRefresh() {
  // The three fields are copies for display, overwritten from the preferences on every call.
  // Setting them directly does not change a setting.
  sound = PlayerPrefs::GetInt(keys::kSound);
  bgm = PlayerPrefs::GetInt(keys::kBgm);
  countryNum = PlayerPrefs::GetInt(keys::kCountry);
  ShowSwitch(sound, _soundOnSelect, _soundOffSelect, _soundOnButton, _soundOffButton);
  ShowSwitch(bgm, _bgmOnSelect, _bgmOffSelect, _bgmOnButton, _bgmOffButton);
  // Any other stored number, such as 2, leaves the language marks and buttons as they were. For 0
  // the Korean mark shows and only the other language's button can be pressed; for 1 it is the
  // other way round.
  if (countryNum == 0 || countryNum == 1) {
    bool korean = countryNum == 0;
    if (GameObject* o = _languageKorOnSelect.get()) o->SetActive(korean);
    if (Button* b = _languageKorOnButton.get()) b->SetInteractable(!korean);
    if (GameObject* o = _languageUsaOnSelect.get()) o->SetActive(!korean);
    if (Button* b = _languageUsaOnButton.get()) b->SetInteractable(korean);
  }
  LanguageChangeRefresh();
}

void COutgameOptionWindow::OptionTextRefresh() {
  // The order matters: title 1 goes to the first entry of _outgameOptionTexts, title 2 to the
  // second, and so on.
  LocText* titles[] = {&_outgameOptionTitles1, &_outgameOptionTitles2, &_outgameOptionTitles3, &_outgameOptionTitles4,
                       &_outgameOptionTitles5};
  // With only three labels in the list, titles 4 and 5 are passed with an empty handle instead of
  // reading past the end. Labels beyond the fifth are not touched.
  for (size_t i = 0; i < 5; ++i)
    ShowNoticeText(*titles[i], i < _outgameOptionTexts.size() ? _outgameOptionTexts[i] : Handle<Text>());
}

void COutgameOptionWindow::LanguageChangeRefresh() {
  OptionTextRefresh();
  // Hidden panels too, so a window opened later is already in the new language;
  // one that has not woken yet reads the language when it starts.
  auto send = [](const Handle<GameObject>& h, const char* op) {
    GameObject* o = h.get();
    if (!o) return;
    // Collected before anything is invoked, because an operation may add or remove components and
    // so upset a walk over the live list.
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->components())
      if (c->awoken() && c->Type().FindOp(op)) targets.emplace_back(c.get());
    // Each handle is resolved again right before its call, so a component destroyed by an earlier
    // operation is skipped.
    for (const Handle<Component>& c : targets)
      if (Component* live = c.get()) live->Invoke(op, {});
  };
  // The name must match the one the panel's component registers. A misspelt name finds no
  // operation and fails without a sign.
  send(_tripInfo, "TripTextRefresh");
  // The stories are held by their own type, so the method is called directly and the compiler
  // checks its name.
  for (const Handle<CStoryInfo>& s : _storyInfos)
    if (CStoryInfo* story = s.get()) story->StoryTextRefresh();
  send(_endingCaution, "EndingCautionTextRefresh");
  send(_hiddenRecipeMemo, "HiddenRecipeMemoTextRefresh");
  send(_offlineCautionWindow, "OfflineCautionTextRefresh");
  send(_appQuitWindow, "AppQuitTextRefresh");
  // The four tutorial menus each answer to a numbered operation of their own.
  send(_tutorialMenu1, "TutorialMenu1TextRefresh");
  send(_tutorialMenu2, "TutorialMenu2TextRefresh");
  send(_tutorialMenu3, "TutorialMenu3TextRefresh");
  send(_tutorialMenu4, "TutorialMenu4TextRefresh");
  // This panel and the zoom panel below share one operation name, though each is sent it
  // separately.
  send(_tutorialHowToPlay, "TutorialThrowTextRefresh");
  send(_tutorialZoom, "TutorialThrowTextRefresh");
  send(_toolLastMission, "ToolLastMissionTextRefresh");
}

}  // namespace grumo
