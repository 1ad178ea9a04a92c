#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Which of the 21 cooking materials a dropped item is (1-based).
class CMtrlIndex : public Component {
  ENG_COMPONENT(CMtrlIndex)
 public:
  int _mtrlIndex = 1;

  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CMtrlIndex>& t);
};

}  // namespace grumo
