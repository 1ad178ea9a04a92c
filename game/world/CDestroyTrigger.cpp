/*
 * Separates wear from breaking. Contacts go through ApplyContactDamage, but only a bullet-tagged
 * hit that did damage goes on to Damaged and DieCheck; EtcDamage follows the same two steps for
 * other damage. DieCheck does the breaking: debris, sound, then removal.
 */
#include "game/world/CDestroyTrigger.h"

#include "engine/content/RefTraits.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CDestroyTrigger)

void CDestroyTrigger::Reflect(TypeBuilder<CDestroyTrigger>& t) {
  t.base<CUnitHp>()
      .field("objSound", &CDestroyTrigger::objSound)
      .field("_animator", &CDestroyTrigger::_animator)
      .field("_objectPieces", &CDestroyTrigger::_objectPieces)
      .field("nonDestroy", &CDestroyTrigger::nonDestroy)
      .op("ObjectPiecePop", &CDestroyTrigger::ObjectPiecePop);
}

void CDestroyTrigger::OnCollisionEnter2D(const Collision2D& c) {
  // Every contact wears it down, indestructible or not.
  ApplyContactDamage(c);
  // Tested after ApplyContactDamage, so leaving here does not undo the wear from this contact.
  if (nonDestroy || !c.gameObject || c.gameObject->tag != tags::kBullet || damage <= 0) return;
  Damaged();
  DieCheck();
}

void CDestroyTrigger::EtcDamage(int etcDamage) {
  // Returning before the base call keeps other damage off an indestructible block's hit points,
  // unlike contacts.
  if (nonDestroy) return;
  CUnitHp::EtcDamage(etcDamage);
  if (damage <= 0) return;
  Damaged();
  // DieCheck looks at the remaining total, so a weak hit can finish a block already worn down.
  DieCheck();
}

void CDestroyTrigger::Damaged() {
  if (Animator* a = _animator.get()) a->SetTrigger("Damaged");
}

void CDestroyTrigger::DieCheck() {
  // A unit striking it runs this check from its own side; an indestructible
  // block must survive that too.
  if (nonDestroy || _curHp > 0) return;
  ObjectPiecePop();
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy(objSound);
  Destroy(gameObject());
}

void CDestroyTrigger::ObjectPiecePop() { SpawnEveryPiece(_objectPieces, transform()->position()); }

}  // namespace grumo
