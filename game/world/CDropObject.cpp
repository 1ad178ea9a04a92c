/*
 * Gates damage on the hinge that HingeJointInit stores: while the reference resolves, contacts are
 * dropped. After that each contact goes through ApplyContactDamage, and when hit points run out
 * DestroyDropObject blasts, scatters debris, plays the sound and removes the object.
 */
#include "game/world/CDropObject.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CDropObject)

void CDropObject::Reflect(TypeBuilder<CDropObject>& t) {
  t.base<CUnitHp>()
      .field("objSound", &CDropObject::objSound)
      .field("_objectPieces", &CDropObject::_objectPieces)
      .field("radius", &CDropObject::radius)
      .field("explosionDamage", &CDropObject::explosionDamage)
      .field("objectDamage", &CDropObject::objectDamage)
      .field("_rope", &CDropObject::_rope)
      .field("colliders", &CDropObject::colliders)
      .field("_explosionDir", &CDropObject::_explosionDir)
      .field("hingeJoint", &CDropObject::hingeJoint)
      .op("HingeJointInit", &CDropObject::HingeJointInit)
      .op("HingeJointLink", &CDropObject::HingeJointLink)
      .op("DropObjectAttack", &CDropObject::DropObjectAttack)
      .op("DestroyDropObject", &CDropObject::DestroyDropObject);
}

void CDropObject::HingeJointInit(HingeJoint2D* hj) { hingeJoint = hj; }

// An object that was never given a joint counts as loose from the start.
bool CDropObject::HingeJointLink() { return hingeJoint.get() != nullptr; }

void CDropObject::OnCollisionEnter2D(const Collision2D& c) {
  if (HingeJointLink()) return;
  ApplyContactDamage(c);
  if (_curHp <= 0) DestroyDropObject();
  // Reached on the first contact after release, whether or not the object survives it, so the rope
  // does not stay visible.
  if (GameObject* rope = _rope.get()) rope->SetActive(false);
}

void CDropObject::DropObjectAttack() {
  BlastArea blast = BlastArea::At(transform()->position(), radius, explosionDamage, objectDamage);
  // Both options must be changed before Blast is called, since the area is handed over there.
  blast.pushDropObjects = false;
  blast.hitFallingBlocks = false;
  Blast(blast, _explosionDir, colliders);
}

void CDropObject::DestroyDropObject() {
  // Two contacts in one step would otherwise blast what lies below twice.
  if (burst_) return;
  // Set before the blast, so that if its damage leads back into this method, the second call
  // returns at once.
  burst_ = true;
  DropObjectAttack();
  SpawnEveryPiece(_objectPieces, transform()->position());
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy(objSound);
  Destroy(gameObject());
}

}  // namespace grumo
