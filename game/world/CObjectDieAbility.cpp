/*
 * Plays a visual burst at the object's position and then applies at most one area effect. Query
 * fills the shared colliders list around that position, and the trigger methods walk it, filtering
 * by body and tag before they call the matching component. The list is replaced by each query, so
 * it holds results for one radius only.
 */
#include "game/world/CObjectDieAbility.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/PieceBurst.h"
#include "game/world/CGrumoHp.h"
#include "game/world/CGrumoScale.h"

namespace grumo {

ENG_REGISTER(CObjectDieAbility)

void CObjectDieAbility::Reflect(TypeBuilder<CObjectDieAbility>& t) {
  t.field("smallerEffect", &CObjectDieAbility::smallerEffect)
      .field("biggerEffect", &CObjectDieAbility::biggerEffect)
      .field("healEffect", &CObjectDieAbility::healEffect)
      .field("_objectPieceMain", &CObjectDieAbility::_objectPieceMain)
      .field("_objectPieceSide", &CObjectDieAbility::_objectPieceSide)
      .field("colliders", &CObjectDieAbility::colliders)
      .field("changeSmallSize", &CObjectDieAbility::changeSmallSize)
      .field("changeBigSize", &CObjectDieAbility::changeBigSize)
      .op("AbilityOn", &CObjectDieAbility::AbilityOn)
      .op("ObjectDestroyEffect", &CObjectDieAbility::ObjectDestroyEffect)
      .op("ChangeScaleTrigger", &CObjectDieAbility::ChangeScaleTrigger)
      .op("HealGrumoTrigger", &CObjectDieAbility::HealGrumoTrigger);
}

void CObjectDieAbility::AbilityOn() {
  ObjectDestroyEffect();
  // The order decides when several flags are set: shrinking wins over growing, and growing over
  // healing. With no flag set only the burst appears.
  if (smallerEffect) ChangeScaleTrigger(changeSmallSize);
  else if (biggerEffect) ChangeScaleTrigger(changeBigSize);
  else if (healEffect) HealGrumoTrigger();
}

void CObjectDieAbility::ObjectDestroyEffect() {
  Vec2 at = transform()->position();
  // Destroy is only reached when a main piece was created, and removes it after one second.
  if (GameObject* main = Instantiate(_objectPieceMain, at, Random::Range(0.0f, 360.0f))) Destroy(main, 1);
  PieceBurst side;
  side.forceX = {-300, 300};
  side.forceY = {0, 300};
  side.lifetime = 3;
  // Gives 5 to 7 side pieces, as the upper bound is excluded.
  int n = Random::Range(5, 8);
  for (int i = 0; i < n; ++i) SpawnPiece(_objectPieceSide, at, side);
}

void CObjectDieAbility::Query(float radius) {
  colliders.clear();
  for (Collider2D* c : Physics2D::OverlapCircleAll(transform()->position(), radius)) colliders.emplace_back(c);
}

namespace {
// Asks for a body on the collider's own object, so a collider on a child part without one is
// passed over.
bool HasBody(const GameObject* o) { return o->GetComponent<Rigidbody2D>() != nullptr; }
}  // namespace

void CObjectDieAbility::ChangeScaleTrigger(float size) {
  Query(kScaleRadius);
  for (const Ref<Collider2D>& ref : colliders) {
    // The list holds Refs, so each one is resolved and tested before use, as an effect on an
    // earlier entry may have changed the scene.
    Collider2D* c = ref.get();
    if (!c || !HasBody(c->gameObject())) continue;
    GameObject* o = c->gameObject();
    if (o->CompareTag(tags::kGrumo)) {
      if (auto* scale = o->GetComponent<CGrumoScale>()) scale->ChangeScaleOn(size);
    } else if (o->CompareTag(tags::kBullet)) {
      if (auto* tool = o->GetComponent<CBulletCommon>()) tool->ChangeScaleOn(size);
    }
  }
}

void CObjectDieAbility::HealGrumoTrigger() {
  Query(kHealRadius);
  for (const Ref<Collider2D>& ref : colliders) {
    Collider2D* c = ref.get();
    // The null test must stay first, since the later conditions dereference c.
    if (!c || !HasBody(c->gameObject()) || !c->gameObject()->CompareTag(tags::kGrumo)) continue;
    if (auto* hp = c->gameObject()->GetComponent<CGrumoHp>()) hp->HealGrumo();
  }
}

}  // namespace grumo
