#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The ghost drifts through the structure as a sensing body. The first Grumo
// it meets loses a share of its hit points that never kills, is lifted out
// and carried until the ghost reaches the roof or a wall, where it is let go
// to fall.
class CBulletGhost : public Component {
  ENG_COMPONENT(CBulletGhost)
 public:
  TemplateRef _dieEffectPrefab;
  Handle<GameObject> targetGrumo;
  bool grabGrumo = false;

  // The grabbed Grumo is drawn toward the ghost at most this far per step.
  static constexpr float kCarryStep = 2;

  void Start() override;
  void FixedUpdate(float dt) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  // Lets the grabbed Grumo go: it falls again and can be hit.
  void GrabGrumoOff();
  void BulletDestroyEffect();
  void BulletTurnEnd();

  // The hit points a grab takes: `percent` of the maximum, rounded up, but
  // always leaving at least one.
  static int GrabShare(int percent, int maxHp, int curHp);

 private:
  static void Reflect(TypeBuilder<CBulletGhost>& t);
  void Grab(GameObject& grumo);
};

}  // namespace grumo
