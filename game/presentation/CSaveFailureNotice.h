#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Tells the player once per run, in the current language, when the save keeps
// refusing writes (a read-only file, a full disk). The store keeps retrying
// every frame and holds the progress in memory meanwhile.
class CSaveFailureNotice : public Component {
  ENG_COMPONENT(CSaveFailureNotice)
 public:
  TemplateRef _noticeTemplate;
  // Failed commits in a row before the player is told; a single hiccup is not worth a panel.
  int _failuresBeforeNotice = 3;
  LocText _failedText{{"진행 상황을 저장하지 못하고 있어요. 계속 다시 시도할게요.",
                       "Your progress cannot be saved right now. The game keeps trying."}};

  void Update(float dt) override;
  bool told() const { return told_; }

 private:
  static void Reflect(TypeBuilder<CSaveFailureNotice>& t);
  bool told_ = false;
};

}  // namespace grumo
