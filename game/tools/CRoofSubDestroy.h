#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On a secondary object: removes it at its first contact with the roof,
// counting its main tool down.
class CRoofSubDestroy : public Component {
  ENG_COMPONENT(CRoofSubDestroy)
 public:
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  static void Reflect(TypeBuilder<CRoofSubDestroy>& t);
};

}  // namespace grumo
