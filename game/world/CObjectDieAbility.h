#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace grumo {

using namespace eng;

// What a loose object releases when it breaks: a burst, then one of shrink,
// grow (Grumos and tools within 5 units) or heal (Grumos within 15 units).
class CObjectDieAbility : public Component {
  ENG_COMPONENT(CObjectDieAbility)
 public:
  bool smallerEffect = false;
  bool biggerEffect = false;
  bool healEffect = false;
  TemplateRef _objectPieceMain;
  TemplateRef _objectPieceSide;
  std::vector<Ref<Collider2D>> colliders;  // the last overlap query
  float changeSmallSize = 0.5f;
  float changeBigSize = 2;

  void AbilityOn();

  static constexpr float kScaleRadius = 5;
  static constexpr float kHealRadius = 15;

 private:
  void ObjectDestroyEffect();
  void ChangeScaleTrigger(float size);
  void HealGrumoTrigger();
  void Query(float radius);
  static void Reflect(TypeBuilder<CObjectDieAbility>& t);
};

}  // namespace grumo
