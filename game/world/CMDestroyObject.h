#pragma once
#include "game/world/CDestroyObject.h"

namespace grumo {

// A breakable block that falls: each landing on the ground wears it down by
// one hit point (crushed at half, broken at 0), and it crushes the units it
// falls on by its own speed.
class CMDestroyObject : public CDestroyObject {
  ENG_COMPONENT(CMDestroyObject)
 public:
  bool _gravityDamageOn = true;  // off while the magnet holds it
  float _fallDamageHeight = 10;  // the speed that crushes a unit completely

  void OnCollisionEnter2D(const Collision2D& c) override;
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CMDestroyObject>& t);
};

}  // namespace grumo
