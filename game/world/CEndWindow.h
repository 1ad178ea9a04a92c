#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace grumo {

using namespace eng;

class CItemCollect;

// The material icons of the clear and fail windows: one slot per material
// collected in this stage, in death order.
class CEndWindow : public Component {
  ENG_COMPONENT(CEndWindow)
 public:
  std::vector<Handle<GameObject>> _icons;
  std::vector<Ref<Image>> _rewardImages;
  Ref<CItemCollect> _itemCollect;

  void Awake() override;
  void RewardShow();
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CEndWindow>& t);
};

}  // namespace grumo
