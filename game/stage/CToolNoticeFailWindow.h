#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"

namespace eng {
class Text;
}

namespace grumo {

using namespace eng;

// The fail window's hint that a tool box can be opened now: its text in the
// saved language (the stage controller decides whether it shows).
class CToolNoticeFailWindow : public Component {
  ENG_COMPONENT(CToolNoticeFailWindow)
 public:
  Ref<Text> _toolNotice;
  LocText _noticeToolBoxes;
  int countryNum = 0;

  void Start() override;

 private:
  static void Reflect(TypeBuilder<CToolNoticeFailWindow>& t);
};

}  // namespace grumo
