#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On a tool card template: the tool template the card stands for.
class CBulletInfo : public Component {
  ENG_COMPONENT(CBulletInfo)
 public:
  TemplateRef _bulletPrefab;

 private:
  static void Reflect(TypeBuilder<CBulletInfo>& t);
};

}  // namespace grumo
