#pragma once
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

namespace grumo {

using namespace eng;

// A falling water drop: at its first contact with something solid of the
// stage it splashes into two or three pieces and is gone.
class CWater : public Component {
  ENG_COMPONENT(CWater)
 public:
  std::string objSound = "water";
  TemplateRef _waterPiece;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void WaterDestroy();
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CWater>& t);
  bool splashed_ = false;
};

}  // namespace grumo
