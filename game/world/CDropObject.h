#pragma once
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/CUnitHp.h"

namespace eng {
class Collider2D;
}

namespace grumo {

// A hanging object: it ignores every contact while its hinge holds it. Once
// the hinge is gone it falls and is hurt like a unit; when that takes its hit
// points to 0 it bursts with a blast of its own on what lies below.
class CDropObject : public CUnitHp {
  ENG_COMPONENT(CDropObject)
 public:
  std::string objSound;
  std::vector<TemplateRef> _objectPieces;
  float radius = 1;
  int explosionDamage = 1;
  int objectDamage = 1;
  Handle<GameObject> _rope;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _explosionDir;
  Ref<HingeJoint2D> hingeJoint;  // the joint that holds it; empty when it never hung

  void OnCollisionEnter2D(const Collision2D& c) override;
  void HingeJointInit(HingeJoint2D* hj);
  bool HingeJointLink();
  void DropObjectAttack();
  void DestroyDropObject();

 private:
  static void Reflect(TypeBuilder<CDropObject>& t);
  bool burst_ = false;
};

}  // namespace grumo
