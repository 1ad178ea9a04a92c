#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace grumo {

using namespace eng;

// The stage's small option window: sound effects and music only. A sound
// change is heard from the stage's next effect; a music change from the next
// lobby visit, as the stage has no music.
class CIngameOptionWindow : public Component {
  ENG_COMPONENT(CIngameOptionWindow)
 public:
  Handle<GameObject> _soundOnSelect, _soundOffSelect, _bgmOnSelect, _bgmOffSelect;
  Handle<Button> _soundOnButton, _soundOffButton, _bgmOnButton, _bgmOffButton;
  int sound = 1;
  int bgm = 1;

  void Start() override;
  void SoundOnOff(int soundSwitch);
  void BgmOnOff(int BgmSwitch);
  void OptionCheckRefresh();

 private:
  static void Reflect(TypeBuilder<CIngameOptionWindow>& t);
};

}  // namespace grumo
