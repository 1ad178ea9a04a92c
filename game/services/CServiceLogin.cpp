/*
 * Runs the sign-in step of the start screen: Start shows a message, activates the platform,
 * changes the message and asks for authentication. The answer clears the message and hands over to
 * LoginStart of the manager found among the parents, whether it was a success or not.
 */
#include "game/services/CServiceLogin.h"

#include "engine/core/Log.h"
#include "game/presentation/Language.h"
#include "game/services/CSocialNetworkManager.h"
#include "game/services/GameServices.h"

namespace grumo {

ENG_REGISTER(CServiceLogin)

void CServiceLogin::Reflect(TypeBuilder<CServiceLogin>& t) {
  t.field("_socialNetworkManager", &CServiceLogin::_socialNetworkManager)
      .field("_messageText", &CServiceLogin::_messageText)
      .field("_activatingText", &CServiceLogin::_activatingText)
      .field("_authenticatingText", &CServiceLogin::_authenticatingText)
      .op("ServiceLoginCallBack", &CServiceLogin::ServiceLoginCallBack);
}

void CServiceLogin::Awake() {
  // Looked up in Awake so that it is set before Start sends the request.
  _socialNetworkManager = Ref<CSocialNetworkManager>(gameObject()->GetComponentInParent<CSocialNetworkManager>());
}

void CServiceLogin::Start() {
  int country = CurrentLanguage();
  if (Text* t = _messageText.get()) t->SetText(_activatingText.Get(country));
  GameServices& services = GameServices::Get();
  services.Activate();
  if (Text* t = _messageText.get()) t->SetText(_authenticatingText.Get(country));
  // The answer comes in a later frame, so the callback holds a reference it checks rather than a
  // bare this.
  Ref<CServiceLogin> self(this);
  services.Authenticate([self](bool ok) {
    if (CServiceLogin* s = self.get()) s->ServiceLoginCallBack(ok);
  });
}

void CServiceLogin::ServiceLoginCallBack(bool result) {
  Log::Info(result ? "Sign-in succeeded" : "Sign-in failed");
  if (Text* t = _messageText.get()) t->SetText("");
  if (CSocialNetworkManager* m = _socialNetworkManager.get()) m->LoginStart();
}

}  // namespace grumo
