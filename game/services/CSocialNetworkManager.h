#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The start screen's manager: fixes the screen, survives into later scenes
// and shows the touch-to-start panel one frame after sign-in has answered.
class CSocialNetworkManager : public Component {
  ENG_COMPONENT(CSocialNetworkManager)
 public:
  Handle<GameObject> _touchToStart;
  // Seconds after which the panel shows even if sign-in never answers.
  float _signInTimeLimit = 5.0f;

  void Awake() override;
  void Start() override;
  // Started by the sign-in component with its result.
  void LoginStart();
  void GameDataSave();
  bool answered() const { return answered_; }

 private:
  static void Reflect(TypeBuilder<CSocialNetworkManager>& t);
  Routine Login();
  Routine SignInTimeLimit();
  bool answered_ = false;
};

}  // namespace grumo
