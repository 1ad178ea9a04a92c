#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The spike ball: a heavy projectile with its own hit sound and debris.
class CBulletSpikeBall : public Component {
  ENG_COMPONENT(CBulletSpikeBall)
 public:
  std::vector<TemplateRef> _spikeBallPieces;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();

 private:
  static void Reflect(TypeBuilder<CBulletSpikeBall>& t);
};

}  // namespace grumo
