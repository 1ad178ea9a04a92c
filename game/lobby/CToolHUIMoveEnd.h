#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The heart's place: a landing reward icon refreshes the hearts and the
// place switches itself off.
class CToolHUIMoveEnd : public Component {
  ENG_COMPONENT(CToolHUIMoveEnd)
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void Arrive(GameObject* other);

 private:
  static void Reflect(TypeBuilder<CToolHUIMoveEnd>& t);
};

}  // namespace grumo
