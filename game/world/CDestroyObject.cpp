/*
 * Takes damage from two entrances, ToolHit for collisions with thrown tools and EtcDamage for
 * blasts, and turns it into pictures, debris and finally the break. Both record the amount in
 * objectDamage and lower curHp first, then part ways: steel goes to SteelDamage, while a plain
 * block spawns debris and calls ObjectChange or Break. ObjectChange reads objectDamage to choose
 * the next picture, so the amount must be stored before it runs.
 */
#include "game/world/CDestroyObject.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CDestroyObject)

namespace {

const std::string kStepPrefix = "DestroyObject_";

GameObject* DirectChild(const GameObject& obj, const std::string& name) {
  Transform* t = obj.transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

void PlayMaterial(const std::string& objSound) {
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy(objSound);
}

// The tool that hit: on the collider's object or on the object holding its body.
const CBulletCommon* HittingTool(const Collision2D& c) {
  if (c.gameObject)
    if (auto* t = c.gameObject->GetComponent<CBulletCommon>()) return t;
  if (c.rigidbody)
    if (auto* t = c.rigidbody->gameObject()->GetComponent<CBulletCommon>()) return t;
  return nullptr;
}

}  // namespace

void CDestroyObject::Reflect(TypeBuilder<CDestroyObject>& t) {
  t.field("objSound", &CDestroyObject::objSound)
      .field("_maxHp", &CDestroyObject::_maxHp)
      .field("curHp", &CDestroyObject::curHp)
      .field("_objectPieces", &CDestroyObject::_objectPieces)
      .field("randomPiece", &CDestroyObject::randomPiece)
      .field("steel", &CDestroyObject::steel)
      .field("pieceCount", &CDestroyObject::pieceCount)
      .field("pieceIdx", &CDestroyObject::pieceIdx)
      .field("objectNum", &CDestroyObject::objectNum)
      .field("objectDamage", &CDestroyObject::objectDamage)
      .field("objectCrushed", &CDestroyObject::objectCrushed)
      .op("EtcDamage", &CDestroyObject::EtcDamage)
      .op("ObjectChange", &CDestroyObject::ObjectChange)
      .op("ObjectCrush", &CDestroyObject::ObjectCrush);
}

std::string CDestroyObject::CheckContent() const {
  if (_maxHp <= 0) return "_maxHp must be above 0";
  if (!steel && _objectPieces.empty()) return "a block that is not steel needs at least one debris template";
  return {};
}

// The names checked here are the ones looked up later: ObjectCrush swaps the two steel children,
// and a plain block starts at picture 1 because objectNum does.
std::string CDestroyObject::CheckBuiltContent() const {
  const GameObject& self = *gameObject();
  if (steel) {
    for (const char* name : {"DestroyObject_Base", "DestroyObject_Crushed"})
      if (!DirectChild(self, name)) return std::string("a steel block needs the child \"") + name + "\"";
  } else if (!DirectChild(self, kStepPrefix + "1")) {
    return "a block needs its damage-step pictures, children \"DestroyObject_1\", \"DestroyObject_2\", ...";
  }
  return {};
}

void CDestroyObject::Awake() { curHp = _maxHp; }

void CDestroyObject::OnCollisionEnter2D(const Collision2D& c) { ToolHit(c); }

void CDestroyObject::ToolHit(const Collision2D& c) {
  if (!c.gameObject || c.gameObject->tag != tags::kBullet) return;
  const CBulletCommon* tool = HittingTool(c);
  // An object tagged as a bullet but without a CBulletCommon counts as a hit of 0 and ends at the
  // check below, with no sound or debris.
  const int d = tool ? tool->_objectDamage : 0;
  objectDamage = d;
  curHp -= d;
  if (d <= 0) return;
  if (steel) {
    SteelDamage();
    return;
  }
  // The splinters fly where the tool struck.
  const GameObject* at = c.rigidbody ? c.rigidbody->gameObject() : c.gameObject;
  // The upper bound is exclusive, as the template draw in EtcDamage relies on, so this gives 3 to
  // 5 pieces.
  pieceCount = Random::Range(3, 6);
  SpawnRandomPieces(_objectPieces, pieceCount, at->transform().position());
  if (curHp > 0) ObjectChange(gameObject(), 0);
  else Break();
}

void CDestroyObject::EtcDamage(int damage) {
  objectDamage = damage;
  curHp -= damage;
  if (damage <= 0) return;
  if (steel) {
    SteelDamage();
    return;
  }
  const Vec2 at = transform()->position();
  // Without randomPiece, each template is spawned exactly once, in list order.
  pieceCount = randomPiece ? Random::Range(3, 6) : static_cast<int>(_objectPieces.size());
  // The emptiness test matters for a random count, which can be above 0 with no template to draw
  // from.
  for (int i = 0; i < pieceCount && !_objectPieces.empty(); ++i) {
    pieceIdx = randomPiece ? Random::Range(0, static_cast<int>(_objectPieces.size())) : i;
    SpawnPiece(_objectPieces[static_cast<size_t>(pieceIdx)], at);
  }
  if (curHp > 0) ObjectChange(gameObject(), 0);
  else Break();
}

// Debris appears only on the way out: a hit that leaves hit points can at most change the picture.
void CDestroyObject::SteelDamage() {
  if (curHp > 0) CrushAtHalf();
  else BreakWithEveryPiece();
}

void CDestroyObject::CrushAtHalf() {
  // The casts matter: with _maxHp 3 and curHp 2, integer division would give 0 and crush the block
  // at once, whereas 0.67 leaves it intact and curHp 1 (0.33) crushes it. objectCrushed keeps the
  // swap and its sound from repeating.
  if (static_cast<float>(curHp) / static_cast<float>(_maxHp) <= 0.5f && !objectCrushed) ObjectCrush();
}

void CDestroyObject::BreakWithEveryPiece() {
  SpawnEveryPiece(_objectPieces, transform()->position());
  Break();
}

// The step is as large as the damage: from picture 1, a hit of 2 leads to "DestroyObject_3". If
// that child does not exist, the picture, the sound and objectNum are all left alone, so the next
// hit counts from the picture still shown.
void CDestroyObject::ObjectChange(GameObject* /*obj*/, int /*resultIndex*/) {
  const int k = objectNum + objectDamage;
  GameObject* next = DirectChild(*gameObject(), kStepPrefix + std::to_string(k));
  if (!next) return;
  PlayMaterial(objSound);
  if (GameObject* shown = DirectChild(*gameObject(), kStepPrefix + std::to_string(objectNum))) shown->SetActive(false);
  next->SetActive(true);
  objectNum = k;
}

void CDestroyObject::ObjectCrush() {
  PlayMaterial(objSound);
  if (GameObject* base = DirectChild(*gameObject(), "DestroyObject_Base")) base->SetActive(false);
  if (GameObject* crushed = DirectChild(*gameObject(), "DestroyObject_Crushed")) crushed->SetActive(true);
  objectCrushed = true;
}

void CDestroyObject::Break() {
  PlayMaterial(objSound);
  Destroy(gameObject());
}

}  // namespace grumo
