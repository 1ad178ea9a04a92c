#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

class CCookInfo;
class CLobbyPrefabCreate;

// Hold to cook: while a recipe's cook button is held, the recipe is cooked
// once each time the repeat timer passes `waitingTime`. The timer runs all the
// time, so the first cook comes at the next crossing after the press. When the
// button turns gray under the finger (materials used up) the hold ends itself.
class CAutoButton : public Component {
  ENG_COMPONENT(CAutoButton)
 public:
  Handle<CLobbyPrefabCreate> _lobbyPrefabCreate;
  std::vector<Handle<CCookInfo>> _cookInfos;     // recipe k at k - 1
  std::vector<Handle<GameObject>> _cookButtons;  // each recipe's usable cook button
  bool buttonDown = false;
  int cookIndex = 0;
  float timer = 0;
  float waitingTime = 0.25f;

  void Start() override;
  void Update(float dt) override;
  std::string CheckContent() const override;

  void PointerDown(int cookNum);
  void PointerUp();
  void CookAutoButton(CCookInfo* cookInfo);

 private:
  static void Reflect(TypeBuilder<CAutoButton>& t);
  GameObject* HeldButton() const;
};

}  // namespace grumo
