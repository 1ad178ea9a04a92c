/*
 * Keeps a lobby track and an ending track in line with the music switch. Awake reads the setting
 * so that Start can apply it as a mute. Later LobbyBgmOn and LobbyBgmOff change both the mute and
 * bgmOnOff, and EndBgmPlay and EndBgmStop go by that in-memory value rather than the stored one.
 */
#include "game/presentation/CLobbySoundManager.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CLobbySoundManager)

void CLobbySoundManager::Reflect(TypeBuilder<CLobbySoundManager>& t) {
  t.field("bgmLobby", &CLobbySoundManager::bgmLobby)
      .field("bgmEnd", &CLobbySoundManager::bgmEnd)
      .field("bgmOnOff", &CLobbySoundManager::bgmOnOff)
      .op("LobbyBgmOn", &CLobbySoundManager::LobbyBgmOn)
      .op("LobbyBgmOff", &CLobbySoundManager::LobbyBgmOff)
      .op("EndBgmPlay", &CLobbySoundManager::EndBgmPlay)
      .op("EndBgmStop", &CLobbySoundManager::EndBgmStop);
}

void CLobbySoundManager::Awake() { bgmOnOff = PlayerPrefs::GetInt(keys::kBgm); }

// The lobby track runs from scene start whatever the switch; the switch only
// mutes it, so turning music on later resumes it mid-track.
void CLobbySoundManager::Start() {
  if (AudioSource* s = bgmLobby.get()) s->SetMute(bgmOnOff != 1);
}

void CLobbySoundManager::LobbyBgmOn() {
  if (AudioSource* s = bgmLobby.get()) s->SetMute(false);
  bgmOnOff = 1;
}

void CLobbySoundManager::LobbyBgmOff() {
  if (AudioSource* s = bgmLobby.get()) s->SetMute(true);
  bgmOnOff = 0;
}

void CLobbySoundManager::EndBgmPlay() {
  // With music off the lobby track is already muted, and the ending has to stay silent too.
  if (bgmOnOff != 1) return;
  if (AudioSource* s = bgmLobby.get()) s->SetMute(true);
  if (AudioSource* s = bgmEnd.get()) s->Play();
}

void CLobbySoundManager::EndBgmStop() {
  if (bgmOnOff != 1) return;
  // The lobby track was only muted, so it returns further along instead of from its beginning.
  if (AudioSource* s = bgmLobby.get()) s->SetMute(false);
  if (AudioSource* s = bgmEnd.get()) s->Stop();
}

}  // namespace grumo
