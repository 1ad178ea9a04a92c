#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// A tap: drips a water drop every `_waterPopPeriod` seconds for as long as
// the stage lives; the first after one whole period.
class CBibcock : public Component {
  ENG_COMPONENT(CBibcock)
 public:
  TemplateRef _water;
  Handle<GameObject> _waterPos;
  float _waterPopPeriod = 2;

  void Start() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBibcock>& t);
  Routine Drip();
};

}  // namespace grumo
