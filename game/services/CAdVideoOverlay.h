#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The local networks' rewarded video: a short house ad of the Grumos over
// everything, a countdown and a close button. Closing before the end is a
// skip; at the end the reward is earned and the end card closes by itself.
class CAdVideoOverlay : public Component {
  ENG_COMPONENT(CAdVideoOverlay)
 public:
  Handle<Text> _countdownText;
  Handle<Text> _captionText;
  std::vector<Handle<RectTransform>> _actors;  // they hop in turn
  Handle<AudioSource> _jingle;
  LocText _caption{{"그루모를 날려 버려요!", "Knock the Grumos flying!"}};
  LocText _doneText{{"보상 획득!", "Reward earned!"}};

  float elapsed = 0;
  bool completed = false;
  int scriptedAnswer = -1;  // automation: an AdShowResult decided beforehand, -1 the player decides

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;
  void Close();

 private:
  static void Reflect(TypeBuilder<CAdVideoOverlay>& t);
  void Complete();
  std::vector<Vec2> home_;
  bool closed_ = false;
};

}  // namespace grumo
