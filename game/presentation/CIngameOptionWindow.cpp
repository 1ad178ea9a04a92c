/*
 * Lets the player switch effects and music during a stage. Each press stores the new value first
 * and then calls OptionCheckRefresh, which reads both settings back and redraws the marks and
 * buttons, so the window shows what is stored.
 */
#include "game/presentation/CIngameOptionWindow.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/presentation/COutgameOptionWindow.h"

namespace grumo {

ENG_REGISTER(CIngameOptionWindow)

void CIngameOptionWindow::Reflect(TypeBuilder<CIngameOptionWindow>& t) {
  using W = CIngameOptionWindow;
  t.field("_soundOnSelect", &W::_soundOnSelect)
      .field("_soundOffSelect", &W::_soundOffSelect)
      .field("_bgmOnSelect", &W::_bgmOnSelect)
      .field("_bgmOffSelect", &W::_bgmOffSelect)
      .field("_soundOnButton", &W::_soundOnButton)
      .field("_soundOffButton", &W::_soundOffButton)
      .field("_bgmOnButton", &W::_bgmOnButton)
      .field("_bgmOffButton", &W::_bgmOffButton)
      .field("sound", &W::sound)
      .field("bgm", &W::bgm)
      .op("SoundOnOff", &W::SoundOnOff)
      .op("BgmOnOff", &W::BgmOnOff)
      .op("OptionCheckRefresh", &W::OptionCheckRefresh);
}

void CIngameOptionWindow::Start() { OptionCheckRefresh(); }

// Pass 0 or 1: the sound manager plays only at exactly 1, while ShowSwitch shows any nonzero value
// as on.
void CIngameOptionWindow::SoundOnOff(int soundSwitch) {
  PlayerPrefs::SetInt(keys::kSound, soundSwitch);
  // The manager loaded its own copy in Awake, so storing the value alone would leave the running
  // stage on the old setting.
  if (CGameSoundManager* s = CGameSoundManager::Instance()) s->soundOnOff = soundSwitch;
  OptionCheckRefresh();
}

void CIngameOptionWindow::BgmOnOff(int BgmSwitch) {
  PlayerPrefs::SetInt(keys::kBgm, BgmSwitch);
  OptionCheckRefresh();
}

void CIngameOptionWindow::OptionCheckRefresh() {
  sound = PlayerPrefs::GetInt(keys::kSound);
  bgm = PlayerPrefs::GetInt(keys::kBgm);
  // ShowSwitch is shared with the lobby's option window and declared in its header.
  ShowSwitch(sound, _soundOnSelect, _soundOffSelect, _soundOnButton, _soundOffButton);
  ShowSwitch(bgm, _bgmOnSelect, _bgmOffSelect, _bgmOnButton, _bgmOffButton);
}

}  // namespace grumo
