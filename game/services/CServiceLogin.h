#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;
class CSocialNetworkManager;

// Activates the game-services platform and signs the player in; whatever the
// answer, the manager's login routine shows the start panel.
class CServiceLogin : public Component {
  ENG_COMPONENT(CServiceLogin)
 public:
  Ref<CSocialNetworkManager> _socialNetworkManager;
  Ref<Text> _messageText;
  LocText _activatingText{{"게임 서비스를 준비하고 있어요...", "Starting game services..."}};
  LocText _authenticatingText{{"로그인 중...", "Signing in..."}};

  void Awake() override;
  void Start() override;
  void ServiceLoginCallBack(bool result);

 private:
  static void Reflect(TypeBuilder<CServiceLogin>& t);
};

}  // namespace grumo
