#pragma once
#include "game/world/CUnitHp.h"

namespace grumo {

class CObjectDie;

// Hit points of a breakable loose object. Other damage lowers them without a
// death check, so such an object breaks at its next contact.
class CObjectHp : public CUnitHp {
  ENG_COMPONENT(CObjectHp)
 public:
  Ref<CObjectDie> _objectDie;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void DieCheck() override;

 private:
  static void Reflect(TypeBuilder<CObjectHp>& t);
};

}  // namespace grumo
