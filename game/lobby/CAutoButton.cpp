/*
 * Turns a held button into repeated cooking. PointerDown and PointerUp only record which recipe is
 * held; Update does the work on its timer, passing the recipe to CookAutoButton. Each frame ends
 * by checking that the held button is still active, so a hold can end without PointerUp.
 */
#include "game/lobby/CAutoButton.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "game/lobby/CCookInfo.h"
#include "game/lobby/CLobbyPrefabCreate.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CAutoButton)

void CAutoButton::Reflect(TypeBuilder<CAutoButton>& t) {
  using M = CAutoButton;
  t.field("_lobbyPrefabCreate", &M::_lobbyPrefabCreate)
      .field("_cookInfos", &M::_cookInfos)
      .field("_cookButtons", &M::_cookButtons)
      .field("buttonDown", &M::buttonDown)
      .field("cookIndex", &M::cookIndex)
      .field("timer", &M::timer)
      .field("waitingTime", &M::waitingTime)
      .op("PointerDown", &M::PointerDown)
      .op("PointerUp", &M::PointerUp)
      .op("CookAutoButton", &M::CookAutoButton);
}

std::string CAutoButton::CheckContent() const {
  // Written as a negated comparison so that a NaN is refused along with zero and negatives.
  if (!(waitingTime > 0)) return "waitingTime must be above 0";
  if (_cookInfos.size() != _cookButtons.size()) return "_cookInfos and _cookButtons differ in length";
  return {};
}

void CAutoButton::Start() { timer = 0; }

void CAutoButton::PointerDown(int cookNum) {
  cookIndex = cookNum;
  buttonDown = true;
  Log::Info("손터치");
}

void CAutoButton::PointerUp() {
  buttonDown = false;
  Log::Info("손뗌");
}

// Recipe numbers start at 1, so the initial cookIndex of 0 gives -1 and no button.
GameObject* CAutoButton::HeldButton() const {
  int i = cookIndex - 1;
  if (i < 0 || i >= static_cast<int>(_cookButtons.size())) return nullptr;
  return _cookButtons[static_cast<size_t>(i)].get();
}

void CAutoButton::CookAutoButton(CCookInfo* cookInfo) {
  if (!cookInfo) return;
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->CookTryButton(cookInfo);
  if (CLobbyPrefabCreate* icons = _lobbyPrefabCreate.get()) icons->CookPrefabCreate(cookInfo);
}

void CAutoButton::Update(float dt) {
  timer += dt;
  if (timer > waitingTime) {
    GameObject* held = HeldButton();
    if (buttonDown && held && held->activeInHierarchy()) {
      // The index is already in range: HeldButton checked it against _cookButtons, and
      // CheckContent requires both lists to be equally long.
      int i = cookIndex - 1;
      CookAutoButton(_cookInfos[static_cast<size_t>(i)].get());
    }
    // The overshoot is dropped, so one frame cooks at most once. With 0.1 s frames and a 0.25 s
    // wait, the crossing comes at 0.3 s.
    timer = 0;
  }
  // A recipe number with no button counts as a button that is gone.
  GameObject* held = HeldButton();
  if (buttonDown && !(held && held->activeInHierarchy())) {
    buttonDown = false;
    Log::Info("강제 손뗌처리");
  }
}

}  // namespace grumo
