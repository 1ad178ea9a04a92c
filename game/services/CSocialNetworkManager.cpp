/*
 * Decides when the start panel appears. Start sets a time limit running, and either the sign-in
 * answer or that limit calls LoginStart; the first call wins and later ones are ignored.
 * GameDataSave stands apart and only stamps the save date.
 */
#include "game/services/CSocialNetworkManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CSocialNetworkManager)

void CSocialNetworkManager::Reflect(TypeBuilder<CSocialNetworkManager>& t) {
  t.field("_touchToStart", &CSocialNetworkManager::_touchToStart)
      .field("_signInTimeLimit", &CSocialNetworkManager::_signInTimeLimit)
      .property("answered", [](const CSocialNetworkManager& m) { return m.answered(); })
      .op("LoginStart", &CSocialNetworkManager::LoginStart)
      .op("GameDataSave", &CSocialNetworkManager::GameDataSave);
}

void CSocialNetworkManager::Awake() {
  SystemInfo::SetResolution(720, 1280, true);
  gameObject()->engine().DontDestroyOnLoad(gameObject());
}

void CSocialNetworkManager::Start() { StartRoutine("SignInTimeLimit", SignInTimeLimit()); }

void CSocialNetworkManager::LoginStart() {
  if (answered_) return;  // the time limit already showed the panel
  // Also set when the time limit ran out, so it means the panel is on its way, not that sign-in
  // replied.
  answered_ = true;
  // An answer after 2 seconds must end the 5-second wait, or it would still log that no answer
  // came.
  StopRoutine("SignInTimeLimit");
  StartRoutine("Login", Login());
}

Routine CSocialNetworkManager::Login() {
  co_await NextFrame();
  if (GameObject* panel = _touchToStart.get()) panel->SetActive(true);
}

Routine CSocialNetworkManager::SignInTimeLimit() {
  co_await Wait(_signInTimeLimit);
  Log::Info("Sign-in gave no answer within " + std::to_string(static_cast<int>(_signInTimeLimit)) +
            " s; showing the start panel");
  LoginStart();
}

void CSocialNetworkManager::GameDataSave() { PlayerPrefs::SetString(keys::kGameDataDate, Clock::NowStamp()); }

}  // namespace grumo
