/*
 * Runs the life of a thrown tool or released secondary object. Awake collects references and the
 * starting scale, then Start launches main tools and starts two independent timers. Timers,
 * contacts and the turn-end button lead to DestroyBullet or DestroySubBullet, which share removed_
 * so that only the first call acts. Alongside this, ChangeScaleOn sets a target size and
 * FixedUpdate steps toward it.
 */
#include "game/tools/CBulletCommon.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/tools/CBulletMain.h"
#include "game/world/ScaleStep.h"

namespace grumo {

ENG_REGISTER(CBulletCommon)

void CBulletCommon::Reflect(TypeBuilder<CBulletCommon>& t) {
  using C = CBulletCommon;
  t.field("_toolIndex", &C::_toolIndex)
      .field("_gravity", &C::_gravity)
      .field("_throwPowerLevel", &C::_throwPowerLevel)
      .field("_subBullet", &C::_subBullet)
      .field("_damage", &C::_damage)
      .field("_objectDamage", &C::_objectDamage)
      .field("_throwPower", &C::_throwPower)
      .field("_destroyTime", &C::_destroyTime)
      .field("_turnEndReadyTime", &C::_turnEndReadyTime)
      .field("_dropped", &C::_dropped)
      .field("_trajectoryPrefab", &C::_trajectoryPrefab)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("_inputShot", &C::_inputShot)
      .field("currentScale", &C::currentScale)
      .field("changeScale", &C::changeScale)
      .field("currentScaleVector", &C::currentScaleVector)
      .field("changeSmaller", &C::changeSmaller)
      .field("changeBigger", &C::changeBigger)
      .field("mainBullet", &C::mainBullet)
      .property("removed", [](const C& c) { return c.removed(); })
      .op("DestroyBullet", &C::DestroyBullet)
      .op("DestroySubBullet", &C::DestroySubBullet)
      .op("BulletTurnEnd", &C::BulletTurnEnd)
      .op("ChangeScaleOn", &C::ChangeScaleOn);
}

void CBulletCommon::Awake() {
  if (GameObject* chick = gameObject()->engine().FindWithTag(tags::kChick))
    _inputShot = chick->GetComponent<CInputShot>();
  _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>();
  if (_subBullet)
    if (auto* gm = CGameManager::InstanceOrNull()) mainBullet = gm->savedBullet;
  // Target and current scale start equal, so no change is pending. Only x is read, because the
  // scale is treated as uniform.
  currentScale = changeScale = transform()->localScale().x;
  currentScaleVector = {currentScale, currentScale, 0};
}

void CBulletCommon::Start() {
  if (!_subBullet) {
    Rigidbody2D* body = _rigidbody2d.get();
    CInputShot* shot = _inputShot.get();
    // Secondary objects get no impulse here; whatever releases them gives them their motion.
    if (body && shot) body->AddImpulse(shot->_shotDir * _throwPower);
  }
  // With the default times the button is enabled after 3 seconds and removal follows at 8, which
  // leaves 5 seconds to end the turn early.
  StartRoutine("DestroyTimer", DestroyTimer());
  StartRoutine("TurnEndTimer", TurnEndTimer());
}

Routine CBulletCommon::DestroyTimer() {
  co_await Wait(_destroyTime);
  if (_subBullet) DestroySubBullet();
  else DestroyBullet();
}

Routine CBulletCommon::TurnEndTimer() {
  co_await Wait(_turnEndReadyTime);
  // A tool removed earlier in this frame must not bring the button back.
  if (removed_) co_return;
  if (auto* gm = CGameManager::Instance()) gm->TurnEndButton(true);
}

void CBulletCommon::DestroyBullet() {
  // Removal takes effect at the end of the frame; a second call for the same
  // tool in the meantime (another ground contact, the timer) changes nothing.
  if (removed_) return;
  // Set before the message and the turn check, so a call that either of them leads back here
  // returns at once.
  removed_ = true;
  gameObject()->SendMessage("BulletDestroyEffect");
  if (auto* gm = CGameManager::Instance()) {
    // With a card already out only the turn check is skipped; the positions are still stored and
    // the button is still hidden.
    if (gm->cardExist) Log::Info("카드가 나와있는데 또 턴 체크라니?");
    else gm->TurnCheck();
    if (GameObject* chick = gm->_chick.get()) gm->startChickPosX = chick->transform().position().x;
    gm->bulletPosX = transform()->position().x;
    if (GameObject* button = gm->_turnEndButton.get()) button->SetActive(false);
  }
  Destroy(gameObject());
}

void CBulletCommon::DestroySubBullet() {
  if (removed_) return;
  removed_ = true;
  // A main tool that is already gone is only logged, and this object is still removed.
  if (GameObject* main = mainBullet.get()) {
    if (auto* counter = main->GetComponent<CBulletMain>()) counter->SubBulletDestroy();
  } else {
    Log::Info("메인불렛이 없어졌따!");
  }
  gameObject()->SendMessage("BulletDestroyEffect");
  Destroy(gameObject());
}

// The loop must leave out this component, which registers the same operation itself; otherwise it
// would find its own entry and never reach DestroyBullet.
void CBulletCommon::BulletTurnEnd() {
  // The message reaches every component of the tool; one of its own kind
  // that answers it has the say.
  for (const auto& c : gameObject()->components())
    if (c.get() != this && c->Type().FindOp("BulletTurnEnd")) return;
  DestroyBullet();
}

void CBulletCommon::ChangeScaleOn(float size) {
  // Exactly one flag is set: a size of 1.5 sets changeBigger, 0.5 sets changeSmaller. The current
  // scale is read again below so that stepping starts from the object's actual size.
  changeBigger = size > 1;
  changeSmaller = !changeBigger;
  changeScale = size;
  currentScale = transform()->localScale().x;
}

void CBulletCommon::FixedUpdate(float) {
  // The transform is written only in steps where StepScale returns true.
  if (!StepScale(changeSmaller, changeBigger, changeScale, currentScale)) return;
  currentScaleVector = {currentScale, currentScale, 0};
  transform()->SetLocalScale({currentScale, currentScale});
}

}  // namespace grumo
