#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// Shows hearts and tool boxes in the lobby and counts both waits down once a
// second, re-reading the stored truth when the lobby starts and at every
// focus change. Decides whether the tool-box button is offered.
class CTimeManager : public Component, public Singleton<CTimeManager> {
  ENG_COMPONENT(CTimeManager)
 public:
  Handle<Image> _heartGauge;
  Handle<Text> _heartText;
  Handle<Text> _heartTimeText;
  Handle<Text> _toolBoxCountText;
  Handle<Text> _toolBoxOpenTimeText;
  Handle<GameObject> _toolBoxButton, _toolBoxButtonGray;
  // The second ad network's pair beside them, offered by the same rule.
  Handle<GameObject> _subToolBoxButton, _subToolBoxButtonGray;
  // The rewarded-video manager; its `rewardAdLoaded` field says a video is ready.
  Handle<GameObject> _adsManager;

  int remainHeartTime = 0;
  int currentHeart = 0;
  int maxHeartCount = 0;
  int remainToolBoxCount = 0;
  int remainToolBoxOpenTime = 0;
  bool noticeToolBox = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void HeartInfoRefresh();
  void HeartGaugeShow();
  void HeartRestTimeShow(int remainTime);
  void ToolBoxInfoRefresh();
  void LoadToolBoxOpenRestTime();
  void ToolBoxOpenRestTimeShow(int remainTime);
  // (Re)start the once-a-second routines by name.
  void HeartCoroutine();
  void ToolBoxOpenTimeCoroutine();

  // Whether the ads side has a rewarded video ready (false without an ads manager).
  bool RewardAdLoaded() const;

 private:
  static void Reflect(TypeBuilder<CTimeManager>& t);
  Routine HeartRoutine();
  Routine ToolBoxOpenTimeRoutine();
  void ShowToolBoxButton(bool usable);
  void FullRefresh();
};

}  // namespace grumo
