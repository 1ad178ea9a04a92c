#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Mutes and unmutes the looping lobby music by the music switch ("gdBgm")
// and swaps in the ending music on request.
class CLobbySoundManager : public Component {
  ENG_COMPONENT(CLobbySoundManager)
 public:
  Ref<AudioSource> bgmLobby;
  Ref<AudioSource> bgmEnd;
  int bgmOnOff = 1;

  void Awake() override;
  void Start() override;

  void LobbyBgmOn();
  void LobbyBgmOff();
  void EndBgmPlay();
  void EndBgmStop();

 private:
  static void Reflect(TypeBuilder<CLobbySoundManager>& t);
};

}  // namespace grumo
