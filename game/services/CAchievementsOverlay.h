#pragma once
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace grumo {

using namespace eng;

// The achievements screen of the local game-services platform: one row per
// tool achievement with its state, over everything else, closed by its button.
class CAchievementsOverlay : public Component {
  ENG_COMPONENT(CAchievementsOverlay)
 public:
  TemplateRef _rowTemplate;
  Ref<RectTransform> _rowParent;
  float _rowHeight = 96;
  std::vector<LocText> _names;  // one per achievement, in tool order
  LocText _doneText{{"달성", "Unlocked"}};
  LocText _lockedText{{"잠김", "Locked"}};
  LocText _title{{"업적", "Achievements"}};

  void Start() override;
  void Close();
  int rowCount() const { return rows_; }

  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CAchievementsOverlay>& t);
  int rows_ = 0;
};

}  // namespace grumo
