#pragma once
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

class CLobbySoundManager;
class CStoryInfo;

// The lobby's option window: sound effects, music and display language. The
// button of the current state is disabled, its mark shown. Choosing a
// language rewrites the window and every lobby panel with texts of its own.
class COutgameOptionWindow : public Component {
  ENG_COMPONENT(COutgameOptionWindow)
 public:
  Handle<CLobbySoundManager> lobbySoundManager;
  std::vector<Handle<Text>> _outgameOptionTexts;
  LocText _outgameOptionTitles1, _outgameOptionTitles2, _outgameOptionTitles3, _outgameOptionTitles4,
      _outgameOptionTitles5;

  Handle<GameObject> _soundOnSelect, _soundOffSelect, _bgmOnSelect, _bgmOffSelect, _languageKorOnSelect,
      _languageUsaOnSelect;
  Handle<Button> _soundOnButton, _soundOffButton, _bgmOnButton, _bgmOffButton, _languageKorOnButton,
      _languageUsaOnButton;

  // Panels rewritten on a language change, reached by their refresh message,
  // so a panel without that operation is passed over.
  Handle<GameObject> _tripInfo;
  std::vector<Handle<CStoryInfo>> _storyInfos;
  Handle<GameObject> _endingCaution, _hiddenRecipeMemo, _offlineCautionWindow, _appQuitWindow;
  Handle<GameObject> _tutorialMenu1, _tutorialMenu2, _tutorialMenu3, _tutorialMenu4;
  Handle<GameObject> _tutorialHowToPlay, _tutorialZoom, _toolLastMission;

  int sound = 1;
  int bgm = 1;
  int countryNum = 0;

  void Start() override;
  void SoundOnOff(int soundSwitch);
  void BgmOnOff(int BgmSwitch);
  void LanguageSelect(int languageNum);
  void OptionCheckRefresh();
  void LanguageChangeRefresh();

 private:
  static void Reflect(TypeBuilder<COutgameOptionWindow>& t);
  // The window's own five labels in the current language.
  void OptionTextRefresh();
};

// Shows a two-way choice: the mark of the current state, and only the other
// button usable. Any value but 0 reads as on.
void ShowSwitch(int value, const Handle<GameObject>& onMark, const Handle<GameObject>& offMark,
                const Handle<Button>& onButton, const Handle<Button>& offButton);

}  // namespace grumo
