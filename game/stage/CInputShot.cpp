/*
 * Turns the pointer's x into a throw direction and, at the release, builds the chosen tool at its
 * launch point. CInputShotTrigger calls ShotDir and ShotReadyAnimation on the frames of an aim and
 * Shot at its end, so Shot works from the _shotDir left by the last such frame.
 */
#include "game/stage/CInputShot.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/ui/UiSystem.h"
#include "game/stage/CGameManager.h"

namespace grumo {

ENG_REGISTER(CInputShot)

void CInputShot::Reflect(TypeBuilder<CInputShot>& t) {
  t.field("_shotDir", &CInputShot::_shotDir)
      .field("_shotPos", &CInputShot::_shotPos)
      .field("_animator", &CInputShot::_animator)
      .field("_choiceBullet", &CInputShot::_choiceBullet)
      .field("virtualArrowLength", &CInputShot::virtualArrowLength)
      .field("virtualPosX", &CInputShot::virtualPosX)
      .field("virtualPosY", &CInputShot::virtualPosY)
      .field("dropBulletCheck", &CInputShot::dropBulletCheck)
      .field("dropBulletPositionX", &CInputShot::dropBulletPositionX)
      .field("shotPosion", &CInputShot::shotPosion)
      .field("lastShot", &CInputShot::lastShot)
      .op("ShotDir", &CInputShot::ShotDir)
      .op("Shot", &CInputShot::Shot)
      .op("ShotReadyAnimation", &CInputShot::ShotReadyAnimation)
      .op("ChoiceCardIdentity", &CInputShot::ChoiceCardIdentity);
}

float CInputShot::PointerWorldX() {
  Engine* e = Engine::currentOrNull();
  UiSystem* ui = e ? e->GetSubsystem<UiSystem>() : nullptr;
  return ui ? ui->pointerWorldPosition(0).x : 0.0f;
}

void CInputShot::ShotDir() { ShotDirAt(PointerWorldX()); }

// Only the finger's x counts: it picks the point of the aiming circle above
// the origin, so beyond the radius the throw is horizontal.
void CInputShot::ShotDirAt(float x) {
  virtualPosX = x;
  // With the radius at 4.5, x = 2.7 leaves 20.25 - 7.29 = 12.96, so y is 3.6 and the direction
  // (0.6, 0.8). The test below keeps a negative rest, as at x = 5, away from the square root,
  // which would give NaN.
  float rest = virtualArrowLength * virtualArrowLength - x * x;
  virtualPosY = rest > 0 ? std::sqrt(rest) : 0.0f;
  _shotDir = Vec2{x, virtualPosY}.Normalized();
}

void CInputShot::ShotReadyAnimation() {
  if (Animator* a = _animator.get()) a->SetFloat("SeeDirect", _shotDir.x);
}

void CInputShot::ChoiceCardIdentity(TemplateRef bulletPrefab) { _choiceBullet = std::move(bulletPrefab); }

void CInputShot::Shot() {
  // A throw straight up (x exactly 0) counts as left.
  if (Animator* a = _animator.get()) a->SetTrigger(_shotDir.x > 0 ? "ShotRight" : "ShotLeft");
  CGameManager* gm = CGameManager::Instance();
  if (gm) gm->ShotTouchAreaOff();
  // A dropped tool starts at the given x and the fixed height; any other starts at the launch
  // marker or, without one, at this object itself.
  Vec2 at = dropBulletCheck ? Vec2{dropBulletPositionX, kDropHeight}
                            : (_shotPos.get() ? _shotPos->transform().position() : transform()->position());
  shotPosion = Vec3{at.x, at.y, 0};
  lastShot = Handle<GameObject>(Instantiate(_choiceBullet, at, 0));
  if (gm) gm->TurnCountDown();
}

}  // namespace grumo
