#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Makes a balloon every `_balloonPopPeriod` seconds for as long as the stage
// lives; the first after one whole period.
class CBalloonMachine : public Component {
  ENG_COMPONENT(CBalloonMachine)
 public:
  TemplateRef _balloon;
  Handle<GameObject> _balloonPos;
  float _balloonPopPeriod = 3;

  void Start() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBalloonMachine>& t);
  Routine Produce();
};

}  // namespace grumo
