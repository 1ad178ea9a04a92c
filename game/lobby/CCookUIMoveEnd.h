#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Where cooked dishes land: the level display is redrawn and a pending
// level-up shows its window. It stays active for the next dish.
class CCookUIMoveEnd : public Component {
  ENG_COMPONENT(CCookUIMoveEnd)
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void Arrive(GameObject* other);

 private:
  static void Reflect(TypeBuilder<CCookUIMoveEnd>& t);
};

}  // namespace grumo
