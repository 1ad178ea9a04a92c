#include "game/presentation/CSaveRecoveryNotice.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"

namespace grumo {

ENG_REGISTER(CSaveRecoveryNotice)

void CSaveRecoveryNotice::Reflect(TypeBuilder<CSaveRecoveryNotice>& t) {
  t.field("_panel", &CSaveRecoveryNotice::_panel)
      .field("_message", &CSaveRecoveryNotice::_message)
      .field("_restoredText", &CSaveRecoveryNotice::_restoredText)
      .field("_newSaveText", &CSaveRecoveryNotice::_newSaveText)
      .field("_unavailableText", &CSaveRecoveryNotice::_unavailableText)
      .op("Close", &CSaveRecoveryNotice::Close);
}

void CSaveRecoveryNotice::Start() {
  const PrefsRecovery& r = PlayerPrefs::Store().lastRecovery();
  const LocText* text = nullptr;
  switch (r.kind) {
    case PrefsRecoveryKind::None: return;
    case PrefsRecoveryKind::RestoredBackup: text = &_restoredText; break;
    case PrefsRecoveryKind::StartedEmpty: text = &_newSaveText; break;
    case PrefsRecoveryKind::Unavailable: text = &_unavailableText; break;
  }
  std::string s = text->Get(PlayerPrefs::GetInt("gdCountry"));
  if (size_t at = s.find("{time}"); at != std::string::npos) s.replace(at, 6, r.backupTime);
  if (Text* m = _message.get()) m->SetText(s);
  if (GameObject* p = _panel.get()) p->SetActive(true);
}

void CSaveRecoveryNotice::Close() {
  if (GameObject* p = _panel.get()) p->SetActive(false);
}

}  // namespace grumo
