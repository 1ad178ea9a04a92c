#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

namespace grumo {

using namespace eng;

// A fan whose trigger area pushes units, loose bodies and tools sideways
// while it is on. Every tool hit switches it.
class CFan : public Component {
  ENG_COMPONENT(CFan)
 public:
  float windPower = 5;  // horizontal force; negative blows to the left
  bool _fanOn = true;
  Vec2 windDir;
  Ref<Animator> animator;

  void Start() override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CFan>& t);
};

}  // namespace grumo
