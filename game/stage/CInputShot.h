#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Animator;
}

namespace grumo {

using namespace eng;

// On the thrower (tagged "Chick"): the throw direction picked from the
// pointer's x on a circle above the world origin, the launch point, the
// thrower's animation and the loaded tool, which it builds at release.
class CInputShot : public Component {
  ENG_COMPONENT(CInputShot)
 public:
  Vec2 _shotDir{0, 1};
  Handle<GameObject> _shotPos;
  Ref<Animator> _animator;
  TemplateRef _choiceBullet;
  float virtualArrowLength = 4.5f;
  float virtualPosX = 0;
  float virtualPosY = 0;
  bool dropBulletCheck = false;
  float dropBulletPositionX = 0;
  Vec3 shotPosion{};
  // The tool object built by the last Shot (null once it is gone).
  Handle<GameObject> lastShot;

  // Height from which a dropped tool falls.
  static constexpr float kDropHeight = 12.0f;

  void ShotDir();
  // The direction for a pointer at world x (the circle of radius virtualArrowLength).
  void ShotDirAt(float pointerWorldX);
  void Shot();
  void ShotReadyAnimation();
  void ChoiceCardIdentity(TemplateRef bulletPrefab);
  // The pointer's world x through the stage camera (0 without a UI layer).
  static float PointerWorldX();

 private:
  static void Reflect(TypeBuilder<CInputShot>& t);
};

}  // namespace grumo
