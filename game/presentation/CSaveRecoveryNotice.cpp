/*
 * Builds one message at scene start out of two sources, the last save recovery and the state of
 * the achievements storage, and opens a panel with it. Start takes at most one text from each
 * source and joins them; when neither has anything to report it returns without touching label or
 * panel. Close only hides the panel and leaves the recovery record alone.
 */
#include "game/presentation/CSaveRecoveryNotice.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "game/services/GameServices.h"

namespace grumo {

ENG_REGISTER(CSaveRecoveryNotice)

void CSaveRecoveryNotice::Reflect(TypeBuilder<CSaveRecoveryNotice>& t) {
  t.field("_panel", &CSaveRecoveryNotice::_panel)
      .field("_message", &CSaveRecoveryNotice::_message)
      .field("_restoredText", &CSaveRecoveryNotice::_restoredText)
      .field("_newSaveText", &CSaveRecoveryNotice::_newSaveText)
      .field("_unavailableText", &CSaveRecoveryNotice::_unavailableText)
      .field("_achievementsRebuiltText", &CSaveRecoveryNotice::_achievementsRebuiltText)
      .field("_achievementsUnsavedText", &CSaveRecoveryNotice::_achievementsUnsavedText)
      .op("Close", &CSaveRecoveryNotice::Close);
}

void CSaveRecoveryNotice::Start() {
  const PrefsRecovery& r = PlayerPrefs::Store().lastRecovery();
  const LocText* text = nullptr;
  switch (r.kind) {
    case PrefsRecoveryKind::None: break;
    case PrefsRecoveryKind::RestoredBackup: text = &_restoredText; break;
    case PrefsRecoveryKind::StartedEmpty: text = &_newSaveText; break;
    case PrefsRecoveryKind::Unavailable: text = &_unavailableText; break;
  }
  // An unusable save folder already says that nothing is kept.
  const LocText* achievements = nullptr;
  if (r.kind != PrefsRecoveryKind::Unavailable) {
    switch (GameServices::Get().storage()) {
      case AchievementStorage::Saved: break;
      case AchievementStorage::Rebuilt: achievements = &_achievementsRebuiltText; break;
      case AchievementStorage::MemoryOnly:
      case AchievementStorage::WriteFailing: achievements = &_achievementsUnsavedText; break;
    }
  }
  // Nothing here hides the panel, so it has to be inactive in the scene to stay out of sight on a
  // normal start.
  if (!text && !achievements) return;
  // The device's language: a new save resets "gdCountry" to Korean before this runs.
  int language = SystemInfo::language() == SystemLanguage::Korean ? 0 : 1;
  std::string s;
  if (text) {
    s = text->Get(language);
    // The 6 is the length of "{time}". With a backupTime of "12:00", "the backup of {time}."
    // becomes "the backup of 12:00."; a text without the placeholder stays as it is.
    if (size_t at = s.find("{time}"); at != std::string::npos) s.replace(at, 6, r.backupTime);
  }
  // The line break goes in only when a save text came first, so a lone achievements text has no
  // blank line above it.
  if (achievements) s += (s.empty() ? "" : "\n") + achievements->Get(language);
  if (Text* m = _message.get()) m->SetText(s);
  if (GameObject* p = _panel.get()) p->SetActive(true);
}

void CSaveRecoveryNotice::Close() {
  if (GameObject* p = _panel.get()) p->SetActive(false);
}

}  // namespace grumo
